#pragma once
// A list of the files and sub-folders under a folder.

#include <string>
#include <vector>

class hxIFileList {
  public:
    struct Entry {
        std::string directory; // the folder the entry lies in
        std::string name;      // file or folder name
        bool isFolder = false;
    };

    virtual void BuildList(const std::string& folder, const std::string& filter, bool recursive) = 0;
    virtual ~hxIFileList() = default;

    std::vector<Entry> entries; // in the order found
    std::string nameFilter;     // when set, only entries whose "directory/name" contains it are recorded
};
