/*
 * Gives each test a new folder under the system's temporary directory, fills it on request and
 * deletes it with the object.
 */
#include "support/data_folder.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace test {

DataFolder::DataFolder() {
    std::random_device seed;
    for (;;) {
        const fs::path p = fs::temp_directory_path() / ("morvel-data-" + std::to_string(seed()));
        // False means the name is taken, so another number is drawn; other failures throw.
        if (fs::create_directory(p)) {
            path_ = p.string();
            return;
        }
    }
}

DataFolder::~DataFolder() {
    // Taking the error code keeps remove_all() from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void DataFolder::write(const std::string& relative, const std::string& text) {
    const fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace test
