/*
 * Turns the engine's recursive enumeration of a folder into entries of directory, name and a
 * folder flag, filtered by substring.
 */
#include "platform/hxCFileListRT.h"

#include "engine/TFile.h"

namespace {
// Splits a path at its last "/": the part before (empty without a "/") and the part after.
void SplitAtLastSlash(const std::string& path, std::string& before, std::string& after) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        before.clear();
        after = path;
    } else {
        before = path.substr(0, slash);
        after = path.substr(slash + 1);
    }
}
} // namespace

void hxCFileListRT::AddEntry(const std::string& directory, const std::string& name, bool isFolder) {
    // nameFilter is matched anywhere in "directory/name", while the filter of BuildList is matched
    // only in the file name.
    if (!nameFilter.empty() && (directory + "/" + name).find(nameFilter) == std::string::npos)
        return;
    entries.push_back({directory, name, isFolder});
}

void hxCFileListRT::BuildList(const std::string& folder, const std::string& filter, bool recursive) {
    std::string lastFolderRecorded;
    for (const std::string& path : RT50::EnumerateFiles(folder)) {
        std::string directory, name;
        SplitAtLastSlash(path, directory, name);
        // A folder entry is added when a file's directory lies below folder and differs from the
        // last one recorded, so this relies on the files of one folder coming together. E.g.
        // "data/sub/a.txt" under "data" adds ("data", "sub") even when recursive is false. Folders
        // that hold no files get no entry.
        if (directory.size() > folder.size() && directory != lastFolderRecorded) {
            std::string parent, last;
            SplitAtLastSlash(directory, parent, last);
            AddEntry(parent, last, true);
            lastFolderRecorded = directory;
        }
        if (recursive || directory.size() == folder.size()) {
            if (filter.empty() || name.find(filter) != std::string::npos)
                AddEntry(directory, name, false);
        }
    }
}
