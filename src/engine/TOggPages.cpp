/*
 * Reads a whole file into memory and walks it as a chain of Ogg pages, each starting exactly where
 * the previous one ended. For each page, the segment table in the header gives the body length.
 * The page is then copied out, and PageChecksum recomputes its CRC to compare with the four
 * little-endian bytes stored in the header. A fault on the first page is reported as the file not
 * being of the expected kind, and later faults are called truncation or damage. The walk succeeds
 * only if the last page carries the end-of-stream flag.
 */
#include "engine/TOggPages.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace RT50 {

namespace {
// Bytes of an Ogg page header before its segment table; the segment count is the last of them, at
// offset 26.
const size_t kHeaderBytes = 27;
// Offset of the page's stored CRC within the header.
const size_t kChecksumAt = 22;

// The Ogg page checksum: CRC-32 with the polynomial 0x04C11DB7, no reflection, starting from zero.
uint32_t PageChecksum(const std::vector<unsigned char>& page) {
    // Built once, on the first call: entry i is the register after shifting byte i through eight
    // steps from the top, so the main loop handles one byte per lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) != 0 ? value << 1 ^ 0x04C11DB7u : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    uint32_t checksum = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // The checksum's own four bytes count as zero.
        unsigned char byte = i >= kChecksumAt && i < kChecksumAt + 4 ? 0 : page[i];
        // Table-driven, most-significant-bit-first update: the top byte of the running value,
        // mixed with the next byte, selects the entry that is folded into the value after it is
        // shifted left by a byte.
        checksum = checksum << 8 ^ table[(checksum >> 24 ^ byte) & 0xFF];
    }
    return checksum;
}
} // namespace

bool CheckOggPages(const std::string& diskPath, const std::string& streamKind, std::string& problem) {
    std::FILE* file = std::fopen(diskPath.c_str(), "rb");
    if (file == nullptr) {
        problem = "file not found";
        return false;
    }
    // The whole file is held in memory so that pages can be checked by offset without reading the
    // file again.
    std::vector<unsigned char> bytes;
    unsigned char block[65536];
    for (size_t count; (count = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.insert(bytes.end(), block, block + count);
    std::fclose(file);
    const size_t size = bytes.size();
    const std::string notOgg = "not an " + streamKind + " file";
    // Caught here because an empty file would otherwise skip the loop and be called truncated by
    // the end-page test below.
    if (size == 0) {
        problem = "empty file";
        return false;
    }
    size_t offset = 0;
    bool lastClosesStream = false;
    std::vector<unsigned char> page;
    while (offset < size) {
        // Fewer than 27 bytes left: at offset 0 the file cannot be Ogg at all, and later on it is
        // a cut page.
        if (size - offset < kHeaderBytes) {
            problem = offset == 0 ? notOgg : "truncated (its last Ogg page is cut short)";
            return false;
        }
        const unsigned char* header = bytes.data() + offset;
        if (std::memcmp(header, "OggS", 4) != 0) {
            problem = offset == 0 ? notOgg : "damaged (an Ogg page is missing its start)";
            return false;
        }
        // Each of the segmentCount table bytes adds 0 to 255 to the body, so a page is at most 27
        // + 255 + 255 * 255 = 65307 bytes.
        size_t segmentCount = header[26];
        // The segment table itself must be present before its lengths can be summed.
        if (size - offset < kHeaderBytes + segmentCount) {
            problem = "truncated (its last Ogg page is cut short)";
            return false;
        }
        size_t body = 0;
        for (size_t i = 0; i < segmentCount; ++i)
            body += header[kHeaderBytes + i];
        // For example, 3 segments of 255, 255 and 10 bytes give 27 + 3 + 520 = 550 bytes.
        size_t pageBytes = kHeaderBytes + segmentCount + body;
        if (pageBytes > size - offset) {
            problem = "truncated (its last Ogg page is cut short)";
            return false;
        }
        page.assign(header, header + pageBytes);
        // Stored checksum, read little-endian from bytes 22 to 25.
        uint32_t stored = static_cast<uint32_t>(header[kChecksumAt]) |
                          static_cast<uint32_t>(header[kChecksumAt + 1]) << 8 |
                          static_cast<uint32_t>(header[kChecksumAt + 2]) << 16 |
                          static_cast<uint32_t>(header[kChecksumAt + 3]) << 24;
        // PageChecksum treats those four bytes as zero itself, so the copy is compared unaltered.
        if (PageChecksum(page) != stored) {
            problem = offset == 0 ? notOgg
                                  : "damaged (the Ogg page at byte " + std::to_string(offset) +
                                        " does not match its checksum)";
            return false;
        }
        // Header byte 5 holds the page flags, and bit 0x04 marks the end of the stream; after the
        // loop, only the value from the final page counts.
        lastClosesStream = (header[5] & 0x04) != 0;
        offset += pageBytes;
    }
    // Pages that are all whole but end without the end flag mean the file was cut at a page
    // boundary.
    if (!lastClosesStream) {
        problem = "truncated (the stream has no end page)";
        return false;
    }
    return true;
}

} // namespace RT50
