#pragma once

#include <string>
#include <vector>

namespace test {

/// A data folder of its own for a test, written file by file and removed afterwards.
///
///     DataFolder data;
///     data.write("scenes/Level.yaml", "objects:\n  - {name: Gate}\n");
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Writes a file at a path within the folder, making the folders it needs.
    void write(const std::string& relative, const std::string& text);
    const std::string& path() const { return path_; }
    /// The folder alone, as the scene files take it.
    std::vector<std::string> folders() const { return {path_}; }

private:
    std::string path_;
};

}  // namespace test
