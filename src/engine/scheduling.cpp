#include "engine/internal/scheduling.h"

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Sequence handles and their waits

Sequence::promise_type::~promise_type() {
    if (table) table->finished(id);
}

Sequence Sequence::promise_type::get_return_object() {
    table = &owner->engine().sequences();
    id = table->begin(owner, std::coroutine_handle<promise_type>::from_promise(*this));
    return Sequence(table, id);
}

void Sequence::stop() {
    if (table_ && id_) table_->stop(id_);
}

bool Sequence::running() const { return table_ && id_ && table_->running(id_); }

void Wait::await_suspend(std::coroutine_handle<Sequence::promise_type> handle) const {
    auto& p = handle.promise();
    // Ended while it ran (it stopped itself, or switched its own object off): it goes here.
    if (!p.table->wait(p.id, duration)) handle.destroy();
}

namespace detail {

// ---------------------------------------------------------------------------------------------
// Sequences

Sequences::~Sequences() {
    while (!entries_.empty()) destroy(entries_.begin());
}

std::uint64_t Sequences::begin(Component* owner, std::coroutine_handle<> handle) {
    const std::uint64_t id = next_++;
    Entry entry{handle, owner};
    entry.startFrame = engine_.clock().frameCount();
    // One started on an object that is off or gone runs to its first wait and ends there, as it would
    // have ended had it been running when the object went.
    entry.ended = !owner->object().active();
    entries_.emplace(id, entry);
    return id;
}

namespace {
// Which coroutine a frame belongs to: both compilers we build with begin a coroutine's frame with a
// pointer to its resume function, which is the same for every run of one coroutine and differs between two.
const void* coroutineOf(std::coroutine_handle<> handle) { return *static_cast<void* const*>(handle.address()); }
}  // namespace

void Sequences::finished(std::uint64_t id) { entries_.erase(id); }

bool Sequences::wait(std::uint64_t id, double duration) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return true;
    if (it->second.ended) {
        // The promise's destructor erases the entry once the caller destroys the frame.
        return false;
    }
    Entry& entry = it->second;
    const double due = engine_.clock().now() + std::max(0.0, duration);
    const std::uint64_t frame = engine_.clock().frameCount();
    // While time stands still, a sequence started again in every frame would pile up: one of the same
    // coroutine and component, started in an earlier frame and waiting for the same moment, stands for it.
    if (entry.firstWait && engine_.clock().frameTime() == 0) {
        for (const auto& [otherId, other] : entries_)
            if (otherId != id && other.waiting && !other.ended && other.firstWait && other.owner == entry.owner &&
                other.startFrame < entry.startFrame && other.due == due &&
                coroutineOf(other.handle) == coroutineOf(entry.handle))
                return false;
    }
    entry.waiting = true;
    entry.due = due;
    entry.frame = frame;
    return true;
}

void Sequences::destroy(std::map<std::uint64_t, Entry>::iterator it) {
    const auto handle = it->second.handle;
    handle.destroy();  // the promise's destructor erases the entry
}

void Sequences::stop(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.waiting)
        destroy(it);
    else
        it->second.ended = true;  // it is running now: it ends at its next wait
}

bool Sequences::running(std::uint64_t id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.ended;
}

void Sequences::endAllOf(const Object& object) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (&it->second.owner->object() == &object) {
            const std::uint64_t nextId = next == entries_.end() ? 0 : next->first;
            stop(it->first);
            next = nextId ? entries_.lower_bound(nextId) : entries_.end();
        }
        it = next;
    }
}

void Sequences::resumeDue() {
    const double now = engine_.clock().now();
    const std::uint64_t frame = engine_.clock().frameCount();
    due_.clear();
    for (const auto& [id, e] : entries_)
        if (e.waiting && !e.ended && e.frame < frame && e.due <= now + timeTolerance) due_.emplace_back(e.due, id);
    std::sort(due_.begin(), due_.end());
    for (const auto& [when, id] : due_) {
        auto it = entries_.find(id);
        if (it == entries_.end() || !it->second.waiting || it->second.ended) continue;
        it->second.waiting = false;
        it->second.firstWait = false;
        const auto handle = it->second.handle;
        handle.resume();
    }
}

// ---------------------------------------------------------------------------------------------
// Calls

void Calls::schedule(Component* target, const MethodSlot& method, double delay, double interval) {
    // A call issued through a kept reference to a component whose object has gone is dropped, as the
    // calls it had issued before were.
    const Object& object = target->object();
    if (object.removing_ && !object.inWorld_) return;
    const double due = engine_.clock().now() + std::max(0.0, delay);
    const std::uint64_t frame = engine_.clock().frameCount();
    // While time stands still, a call issued again in every frame would pile up: an identical call
    // from an earlier frame, due at the same moment, stands for it.
    if (engine_.clock().frameTime() == 0) {
        for (const Call& c : calls_)
            if (!c.dropped && c.target == target && c.frame < frame && c.due == due && c.interval == interval &&
                c.method.call == method.call && std::memcmp(c.method.method, method.method, sizeof method.method) == 0)
                return;
    }
    calls_.push_back(Call{target, method, due, interval, frame});
}

void Calls::runDue() {
    const double now = engine_.clock().now();
    // Calls issued by these calls wait for the next frame.
    const std::size_t n = calls_.size();
    running_.clear();
    std::vector<Call>& keep = waiting_;
    keep.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].dropped) continue;
        if (calls_[i].due <= now + timeTolerance)
            running_.push_back(calls_[i]);
        else
            keep.push_back(calls_[i]);
    }
    for (std::size_t i = n; i < calls_.size(); ++i) keep.push_back(calls_[i]);
    calls_.swap(keep);
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Call& c = running_[i];
        if (c.dropped) continue;
        c.method.call(*c.target, c.method, 0, false, std::string());
        if (c.interval > 0 && !c.dropped) {
            Call again = c;
            again.due = c.due + c.interval;
            again.frame = engine_.clock().frameCount();
            calls_.push_back(again);
        }
    }
    running_.clear();
}

void Calls::dropAllOf(const Object& object) {
    for (Call& c : calls_)
        if (&c.target->object() == &object) c.dropped = true;
    for (Call& c : running_)
        if (&c.target->object() == &object) c.dropped = true;
    std::erase_if(calls_, [](const Call& c) { return c.dropped; });
}

}  // namespace detail
}  // namespace engine
