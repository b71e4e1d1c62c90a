/*
 * Maps engine paths onto two folders on disk and does file work inside them. Resolve turns
 * "assets/...", "user:..." or a plain relative path into a root folder plus a normalised relative
 * path, refusing any path that leaves the root by "..", an absolute form or a symbolic link. Every
 * public function below goes through Resolve before touching the disk. TFile wraps a C stream,
 * EnumerateFiles and FindUserFile list folders, and WriteFileAtomic replaces a file through a
 * temporary file and a rename. The two root folders are function-local statics, found on first use
 * and replaceable with SetDataFolder and SetUserFolder.
 */
#include "engine/TFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/TEngineInternal.h"

namespace fs = std::filesystem;

namespace RT50 {

namespace {
constexpr const char* kAssetsRoot = "assets/";
constexpr const char* kUserRoot = "user:";

// The default search runs on first use only, even when that first use is SetDataFolder; a later
// set affects every Resolve that follows it.
std::string& DataFolder() {
    static std::string folder = Internal::FindDefaultDataFolder();
    return folder;
}

std::string& UserFolder() {
    static std::string folder = Internal::FindDefaultUserFolder();
    return folder;
}

// An engine path split into its root folder on disk and the normalised path inside it.
struct TResolved {
    // When ok is false the path was refused and root and relative must not be used. inUserFolder
    // lets Open create missing folders only below the user root.
    bool ok = false;
    bool inUserFolder = false;
    std::string root;     // the folder on disk
    std::string relative; // normalised, forward slashes, no "." or ".." components; may be empty (the root)
    std::string full() const { return relative.empty() ? root : root + "/" + relative; }
};

// Normalises the part of a path below its root. Refuses absolute paths and paths that climb above the root.
bool NormaliseRelative(const std::string& original, const std::string& inside, std::string& normalised) {
    std::string path = inside;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.find('\0') != std::string::npos) {
        Internal::Report("file: refused path \"" + original + "\": it contains a zero byte");
        return false;
    }
    bool driveLetter =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (!path.empty() && (path[0] == '/' || driveLetter)) {
        Internal::Report("file: refused path \"" + original + "\": absolute paths are not allowed");
        return false;
    }
    // Parts are split on "/", empty and "." parts are dropped, and ".." pops the previous part. So
    // "a\\.\\b\\..\\c" becomes "a/c" and "a//b/" becomes "a/b", while "../x" or "a/../../x" is
    // refused once ".." finds nothing to pop. An empty or all-"." path normalises to "", which
    // callers read as the root itself.
    std::vector<std::string> parts;
    size_t start = 0;
    // The "<=" lets the part after the last slash be read too: for "a/b" the parts start at 0 and
    // 2, and start then becomes 4, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) {
                Internal::Report("file: refused path \"" + original +
                                 "\": it climbs out of its folder with \"..\"");
                return false;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    normalised.clear();
    for (const std::string& part : parts) {
        if (!normalised.empty())
            normalised += '/';
        normalised += part;
    }
    return true;
}

// Symbolic links are followed as far as they exist: what they lead to must lie in the root as well.
bool StaysInRoot(const std::string& original, const TResolved& resolved) {
    if (resolved.relative.empty())
        return true;
    std::error_code rootError, fileError;
    fs::path root = fs::weakly_canonical(resolved.root, rootError);
    fs::path real = fs::weakly_canonical(resolved.full(), fileError);
    if (rootError || fileError)
        return true; // nothing on disk to follow: the normalised path is inside
    // A real path under the real root has a relative form whose first component is not "..". A
    // link from a root "/data" to "/etc/x" gives "../etc/x" and is refused, and so is an empty
    // result.
    fs::path inside = real.lexically_relative(root);
    if (!inside.empty() && *inside.begin() != "..")
        return true;
    Internal::Report("file: refused path \"" + original + "\": a link leads outside its folder");
    return false;
}

TResolved Resolve(const std::string& path) {
    TResolved resolved;
    std::string inside = path;
    // "user:saves/a.sav" resolves to the user folder with "saves/a.sav", and "assets/fonts/x.ttf"
    // and plain "fonts/x.ttf" both resolve to the data folder with "fonts/x.ttf". Only one leading
    // "assets/" is stripped.
    if (IsUserPath(path)) {
        resolved.inUserFolder = true;
        resolved.root = GetUserFolder();
        inside = path.substr(std::strlen(kUserRoot));
    } else {
        resolved.root = GetDataFolder();
        if (path.rfind(kAssetsRoot, 0) == 0)
            inside = path.substr(std::strlen(kAssetsRoot));
    }
    // Normalisation short-circuits, so the link check only sees paths already free of ".." and
    // absolute forms.
    resolved.ok = NormaliseRelative(path, inside, resolved.relative) && StaysInRoot(path, resolved);
    return resolved;
}

} // namespace

bool IsUserPath(const std::string& path) {
    return path.rfind(kUserRoot, 0) == 0;
}

namespace {

bool CreateFoldersFor(const std::string& file) {
    std::error_code error;
    fs::path parent = fs::path(file).parent_path();
    if (parent.empty())
        return true;
    fs::create_directories(parent, error);
    return !error;
}

std::string ErrorText(int number) {
    return std::strerror(number);
}
} // namespace

struct TFile::Impl {
    FILE* stream = nullptr;
    int64_t size = 0;
};

TFile::TFile() : impl(std::make_unique<Impl>()) {}
TFile::~TFile() {
    Close();
}

bool TFile::Open(const std::string& path, Mode mode) {
    Close();
    TResolved resolved = Resolve(path);
    // An empty relative path names the root folder, which is never opened as a file.
    if (!resolved.ok || resolved.relative.empty())
        return false;
    std::string full = resolved.full();
    // Folders are created only below the user root, so a write into a missing data-folder
    // subfolder fails at fopen.
    if (mode == Mode::Write && resolved.inUserFolder && !CreateFoldersFor(full))
        return false;
    if (mode == Mode::Read) {
        std::error_code error;
        if (!fs::is_regular_file(full, error))
            return false;
    }
    impl->stream = std::fopen(full.c_str(), mode == Mode::Read ? "rb" : "wb");
    if (!impl->stream)
        return false;
    impl->size = 0;
    // The size comes from seeking to the end and back; a failed seek or a negative ftell leaves 0.
    // In Write mode the size starts at 0 and grows with each Write.
    if (mode == Mode::Read && std::fseek(impl->stream, 0, SEEK_END) == 0) {
        long end = std::ftell(impl->stream);
        impl->size = end < 0 ? 0 : end;
        std::fseek(impl->stream, 0, SEEK_SET);
    }
    return true;
}

void TFile::Close() {
    if (impl && impl->stream) {
        std::fclose(impl->stream);
        impl->stream = nullptr;
        impl->size = 0;
    }
}

bool TFile::IsOpen() const {
    return impl->stream != nullptr;
}

int64_t TFile::GetSize() const {
    return impl->stream ? impl->size : 0;
}

int64_t TFile::Read(void* buffer, int64_t count) {
    // Zero, negative or null requests read nothing. A result below count means end of file or a
    // read error, and this return does not tell the two apart.
    if (!impl->stream || count <= 0 || !buffer)
        return 0;
    return static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), impl->stream));
}

bool TFile::Write(const void* buffer, int64_t count) {
    if (!impl->stream || count < 0)
        return false;
    // An empty write succeeds without touching buffer, so a null buffer is accepted for it.
    if (count == 0)
        return true;
    if (std::fwrite(buffer, 1, static_cast<size_t>(count), impl->stream) != static_cast<size_t>(count))
        return false;
    impl->size += count;
    return true;
}

std::string ResolvePath(const std::string& path) {
    TResolved resolved = Resolve(path);
    // A refused path gives "" while the root itself gives the root folder, so callers must test
    // for emptiness.
    return resolved.ok ? resolved.full() : std::string();
}

bool FileExists(const std::string& path) {
    TResolved resolved = Resolve(path);
    if (!resolved.ok || resolved.relative.empty())
        return false;
    std::error_code error;
    return fs::is_regular_file(resolved.full(), error);
}

bool DeleteFile(const std::string& path) {
    TResolved resolved = Resolve(path);
    if (!resolved.ok || resolved.relative.empty())
        return false;
    std::error_code error;
    if (!fs::is_regular_file(resolved.full(), error))
        return false;
    return fs::remove(resolved.full(), error) && !error;
}

std::vector<std::string> EnumerateFiles(const std::string& folder) {
    std::vector<std::string> files;
    TResolved resolved = Resolve(folder);
    if (!resolved.ok)
        return files;
    std::error_code error;
    fs::path base = resolved.full();
    if (!fs::is_directory(base, error))
        return files;
    // Entries keep the caller's form: "user:" stays as it is and gives "user:saves/a.sav", while
    // "assets/fonts" gains a slash and gives "assets/fonts/x.ttf".
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/' && prefix.back() != ':')
        prefix += '/';
    std::vector<std::string> relatives;
    // Unreadable folders are skipped. Any other error ends the walk and keeps the files gathered
    // so far.
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            relatives.push_back(fs::relative(it->path(), base, typeError).generic_string());
    }
    // Byte order of the whole relative path: the same on every machine and every run.
    std::sort(relatives.begin(), relatives.end());
    files.reserve(relatives.size());
    for (const std::string& relative : relatives)
        files.push_back(prefix + relative);
    return files;
}

std::string FindUserFile(const std::string& name) {
    // The pattern goes through the same normalisation as any path, so one with ".." climbing out
    // or an absolute form matches nothing.
    std::string pattern = name.rfind(kUserRoot, 0) == 0 ? name.substr(std::strlen(kUserRoot)) : name;
    std::string normalised;
    if (!NormaliseRelative(name, pattern, normalised) || normalised.empty())
        return std::string();
    for (const std::string& file : EnumerateFiles(kUserRoot)) {
        std::string relative = file.substr(std::strlen(kUserRoot));
        // FNM_PATHNAME keeps '*' and '?' from matching '/', so "*.sav" matches "a.sav" but not
        // "saves/a.sav". Because the list is sorted, the first match in byte order wins.
        if (fnmatch(normalised.c_str(), relative.c_str(), FNM_PATHNAME) == 0)
            return file;
    }
    return std::string();
}

namespace {
// What WriteFileAtomic appends to the target's name for its temporary file, before mkstemp's six characters.
const char* const kAtomicWriteSuffix = ".tmp-";
constexpr size_t kAtomicWriteRandomLength = 6;
} // namespace

bool IsAtomicWriteLeftover(const std::string& fileName) {
    const size_t suffixLength = std::strlen(kAtomicWriteSuffix);
    // "save.dat.tmp-a1B2c3" has 19 characters, its suffix starts at 19 - 6 - 5 = 8, and its last
    // six characters are letters or digits, so it counts as a leftover. The length must exceed 11
    // so that some target name precedes the suffix.
    if (fileName.size() <= suffixLength + kAtomicWriteRandomLength)
        return false;
    const size_t suffixAt = fileName.size() - kAtomicWriteRandomLength - suffixLength;
    if (fileName.compare(suffixAt, suffixLength, kAtomicWriteSuffix) != 0)
        return false;
    for (size_t at = fileName.size() - kAtomicWriteRandomLength; at < fileName.size(); ++at)
        if (!std::isalnum(static_cast<unsigned char>(fileName[at])))
            return false;
    return true;
}

bool WriteFileAtomic(const std::string& path, const void* data, int64_t size, bool flush,
                     std::string& error) {
    TResolved resolved = Resolve(path);
    if (!resolved.ok || resolved.relative.empty()) {
        error = "refused path \"" + path + "\"";
        return false;
    }
    // A size of 0 writes an empty file.
    if (size < 0 || (size > 0 && !data)) {
        error = "nothing to write";
        return false;
    }
    std::string target = resolved.full();
    if (!CreateFoldersFor(target)) {
        error = "cannot create the folder of \"" + target + "\"";
        return false;
    }
    // The temporary file sits beside the target so the rename stays within one file system, where
    // it replaces the target in one step. mkstemp fills in the six X characters and creates the
    // file exclusively.
    std::string temporary = target + kAtomicWriteSuffix + "XXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        error = "cannot create a temporary file beside \"" + target + "\": " + ErrorText(errno);
        return false;
    }
    // Each failure after mkstemp removes the temporary file and leaves the target untouched. errno
    // is read when fail is called, right after the failing call.
    auto fail = [&](const std::string& what) {
        error = what + " \"" + temporary + "\": " + ErrorText(errno);
        close(descriptor);
        unlink(temporary.c_str());
        return false;
    };
    const char* bytes = static_cast<const char*>(data);
    int64_t written = 0;
    // write may store fewer bytes than asked, so the loop resumes where it stopped. EINTR is
    // retried, and a zero result counts as failure so the loop cannot spin.
    while (written < size) {
        ssize_t result = write(descriptor, bytes + written, static_cast<size_t>(size - written));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return fail("cannot write");
        written += result;
    }
    // Syncing before the rename puts the new contents on disk before the target name points to
    // them.
    if (flush && fsync(descriptor) != 0)
        return fail("cannot flush");
    // mkstemp makes the file readable by its owner only; save files get the usual permissions.
    fchmod(descriptor, 0644);
    if (close(descriptor) != 0) {
        error = "cannot close \"" + temporary + "\": " + ErrorText(errno);
        unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot replace \"" + target + "\": " + ErrorText(errno);
        unlink(temporary.c_str());
        return false;
    }
    if (flush) {
        // Syncing the folder records the rename itself; a failure here still returns true.
        int folder = open(fs::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
    }
    return true;
}

namespace Internal {
std::string FindDefaultDataFolder() {
    std::error_code error;
    // /proc/self/exe names the running executable on Linux. Without it the search goes to the
    // build-time folder, when one is defined, and then to "data" in the working folder.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Installed (bin/ beside share/fernwood/), in a build folder of the source tree, or beside the data.
        fs::path folder = executable.parent_path();
        // The first candidate that exists wins, made canonical so that its ".." parts and links
        // are resolved.
        for (const fs::path& candidate :
             {folder / ".." / "share" / "fernwood", folder / ".." / ".." / "data", folder / "data"}) {
            if (fs::is_directory(candidate, error))
                return fs::weakly_canonical(candidate, error).string();
        }
    }
#ifdef RT50_INSTALLED_DATA_DIR
    if (fs::is_directory(RT50_INSTALLED_DATA_DIR, error))
        return RT50_INSTALLED_DATA_DIR;
#endif
    return "data";
}

std::string FindDefaultUserFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. Without HOME the user folder is relative to the working
    // folder.
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/fernwood";
    const char* home = std::getenv("HOME");
    if (home && home[0] != 0)
        return std::string(home) + "/.local/share/fernwood";
    return "fernwood-user";
}
} // namespace Internal

void SetDataFolder(const std::string& folder) {
    DataFolder() = folder;
}
void SetUserFolder(const std::string& folder) {
    UserFolder() = folder;
}
const std::string& GetDataFolder() {
    return DataFolder();
}
const std::string& GetUserFolder() {
    return UserFolder();
}

} // namespace RT50
