/*
 * Parses animation XML with tinyxml2 into named sequences of frames. Root and per-animation
 * defaults (image, cell size, duration) pass down to each frame unless it sets its own. Frames are
 * built by MakeFrame with a TImageCache that loads each image path once per parse, and their
 * durations are summed into totalMs. Any fault clears every sequence and reports one line. FrameAt
 * and StartOfFrame convert between times and frame indices.
 */
#include "engine/TAnimation.h"

#include <algorithm>
#include <tinyxml2.h>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"
#include "engine/TTexture.h"

namespace RT50 {

namespace {

// Load reads at most this many bytes (1 MiB); the rest of a longer file is not read.
const int64_t kMaxFileBytes = 1 << 20;

// What the root and each animation pass down to their frames.
struct TFrameDefaults {
    std::string image;
    int cellWidth = 0; // sheet cell size; 0: frames are whole images or rectangles
    int cellHeight = 0;
    uint32_t durationMs = 100;
};

// An integer attribute kept to a sane range; fallback when absent or not a number.
int ReadInt(const tinyxml2::XMLElement* element, const char* key, int fallback, int lowest, int highest) {
    int value = fallback;
    // Resetting after a failed query keeps the fallback whatever the query left in value; the
    // clamp then bounds the fallback too.
    if (element->QueryIntAttribute(key, &value) != tinyxml2::XML_SUCCESS)
        value = fallback;
    return std::clamp(value, lowest, highest);
}

uint32_t ReadDuration(const tinyxml2::XMLElement* element, const char* key, uint32_t fallback) {
    // Durations are held to 1 to 60000 ms, so each frame adds at least 1 ms to totalMs, and 4096
    // frames of 60000 ms sum to 245760000, within uint32.
    return static_cast<uint32_t>(
        ReadInt(element, key, static_cast<int>(fallback), 1, static_cast<int>(TAnimation::kMaxFrameMs)));
}

TFrameDefaults ReadDefaults(const tinyxml2::XMLElement* element, const TFrameDefaults& outer) {
    TFrameDefaults defaults = outer;
    if (const char* image = element->Attribute("image"))
        defaults.image = image;
    defaults.cellWidth = ReadInt(element, "frameWidth", outer.cellWidth, 0, 16384);
    defaults.cellHeight = ReadInt(element, "frameHeight", outer.cellHeight, 0, 16384);
    defaults.durationMs = ReadDuration(element, "frameMs", outer.durationMs);
    return defaults;
}

class TImageCache {
  public:
    explicit TImageCache(bool load) : load(load) {}
    // The first Load for a path is stored and handed out again for the same path; with loading off
    // or an empty path no texture is made.
    std::shared_ptr<TTexture> Get(const std::string& path) {
        if (!load || path.empty())
            return nullptr;
        for (const auto& [cachedPath, texture] : loaded) {
            if (cachedPath == path)
                return texture;
        }
        loaded.emplace_back(path, TTexture::Load(path));
        return loaded.back().second;
    }

  private:
    bool load;
    std::vector<std::pair<std::string, std::shared_ptr<TTexture>>> loaded;
};

// A frame of the sheet cell index: cells are counted row by row across the image.
void PlaceCell(TAnimationFrame& frame, int cell, const TFrameDefaults& defaults) {
    int columns = 1;
    // Columns come from the texture width, so a 256-pixel-wide sheet with 64-pixel cells has 4
    // columns and cell 5 sits at x 64, y one cell height; without a texture every cell is in
    // column 0.
    if (frame.texture && defaults.cellWidth > 0)
        columns = std::max(1, frame.texture->GetWidth() / defaults.cellWidth);
    frame.x = (cell % columns) * defaults.cellWidth;
    frame.y = (cell / columns) * defaults.cellHeight;
    frame.width = defaults.cellWidth;
    frame.height = defaults.cellHeight;
}

TAnimationFrame MakeFrame(const tinyxml2::XMLElement* element, const TFrameDefaults& defaults, int cell,
                          TImageCache& images) {
    TAnimationFrame frame;
    const char* image = element->Attribute("image");
    frame.image = image != nullptr ? image : defaults.image;
    frame.texture = images.Get(frame.image);
    frame.durationMs = ReadDuration(element, "ms", defaults.durationMs);
    frame.offsetX = ReadInt(element, "dx", 0, -16384, 16384);
    frame.offsetY = ReadInt(element, "dy", 0, -16384, 16384);
    // An explicit w or h selects a rectangle; otherwise a cell is cut only when the frame inherits
    // its image and both cell sizes are known.
    if (element->Attribute("w") != nullptr || element->Attribute("h") != nullptr) {
        frame.x = ReadInt(element, "x", 0, 0, 16384);
        frame.y = ReadInt(element, "y", 0, 0, 16384);
        frame.width = ReadInt(element, "w", 0, 0, 16384);
        frame.height = ReadInt(element, "h", 0, 0, 16384);
    } else if (cell >= 0 && defaults.cellWidth > 0 && defaults.cellHeight > 0 && image == nullptr) {
        PlaceCell(frame, cell, defaults);
    }
    // A frame still zero in either dimension takes the whole texture's size; without images it
    // stays 0, and TAnimatedSprite then draws nothing for it.
    if ((frame.width == 0 || frame.height == 0) && frame.texture) {
        frame.width = frame.texture->GetWidth();
        frame.height = frame.texture->GetHeight();
    }
    return frame;
}

} // namespace

int TAnimationSequence::FrameAt(uint64_t elapsedMs) const {
    // The totalMs check keeps the modulo below from dividing by zero.
    if (frames.empty() || totalMs == 0)
        return 0;
    // With durations 100, 50, 100 (totalMs 250), a looping elapsed of 320 wraps to 70, which is
    // frame 0, and 120 is frame 1; without looping, 320 gives frame 2.
    if (elapsedMs >= totalMs) {
        if (!loop)
            return static_cast<int>(frames.size()) - 1;
        elapsedMs %= totalMs;
    }
    uint64_t start = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        start += frames[i].durationMs;
        if (elapsedMs < start)
            return static_cast<int>(i);
    }
    return static_cast<int>(frames.size()) - 1;
}

uint32_t TAnimationSequence::StartOfFrame(int frame) const {
    // Sums the durations of the frames before frame, so an index past the end gives totalMs and a
    // negative one gives 0.
    uint32_t start = 0;
    for (int i = 0; i < frame && i < static_cast<int>(frames.size()); ++i)
        start += frames[i].durationMs;
    return start;
}

std::shared_ptr<TAnimation> TAnimation::Load(const std::string& path) {
    TFile file;
    std::string text;
    if (!file.Open(path, TFile::Mode::Read)) {
        auto empty = std::make_shared<TAnimation>();
        empty->error = "cannot open the file";
        Internal::Report("animation: " + path + ": " + empty->error);
        return empty;
    }
    // The read is capped at kMaxFileBytes and text is shrunk to the bytes actually read; a
    // negative size gives an empty text.
    int64_t size = std::min<int64_t>(file.GetSize(), kMaxFileBytes);
    text.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
    text.resize(static_cast<size_t>(file.Read(text.data(), size)));
    return Parse(text, path, true);
}

std::shared_ptr<TAnimation> TAnimation::Parse(const std::string& text, const std::string& name,
                                              bool loadImages) {
    auto animation = std::make_shared<TAnimation>();
    // Every failure goes through fail, which drops any sequences already built, so a damaged file
    // never yields a partial animation.
    auto fail = [&](const std::string& why) {
        animation->sequences.clear();
        animation->error = why;
        Internal::Report("animation: " + name + ": " + why);
        return animation;
    };
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return fail("line " + std::to_string(document.ErrorLineNum()) + ": damaged XML (" +
                    document.ErrorName() + ")");
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root == nullptr || std::string(root->Name()) != "animations")
        return fail("the top element is not <animations>");
    TImageCache images(loadImages);
    TFrameDefaults rootDefaults = ReadDefaults(root, TFrameDefaults());
    int frameCount = 0;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("animation"); element != nullptr;
         element = element->NextSiblingElement("animation")) {
        TAnimationSequence sequence;
        const char* sequenceName = element->Attribute("name");
        sequence.name = sequenceName != nullptr ? sequenceName : "main";
        sequence.loop = element->BoolAttribute("loop", true);
        TFrameDefaults defaults = ReadDefaults(element, rootDefaults);
        int nextCell = 0;
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            std::string kind = child->Name();
            if (kind == "frame") {
                // A frame without cell takes the cell after the previous frame or run, so three
                // bare frames use cells 0, 1 and 2.
                int cell = ReadInt(child, "cell", nextCell, 0, kMaxFrames * 16);
                nextCell = cell + 1;
                // frameCount spans all the animations in the file, holding the whole file to 4096
                // frames.
                if (++frameCount > kMaxFrames)
                    return fail("more than " + std::to_string(kMaxFrames) + " frames");
                sequence.frames.push_back(MakeFrame(child, defaults, cell, images));
            } else if (kind == "frames") {
                // A run of sheet cells, first to last inclusive (backwards when last is smaller).
                int first = ReadInt(child, "from", 0, 0, kMaxFrames * 16);
                int last = ReadInt(child, "to", first, 0, kMaxFrames * 16);
                // from 5 to 2 gives cells 5, 4, 3, 2; the loop breaks after the last cell so both
                // ends are included, and to defaults to from, which gives a single cell.
                int step = last >= first ? 1 : -1;
                for (int cell = first;; cell += step) {
                    if (++frameCount > kMaxFrames)
                        return fail("more than " + std::to_string(kMaxFrames) + " frames");
                    sequence.frames.push_back(MakeFrame(child, defaults, cell, images));
                    if (cell == last)
                        break;
                }
                // A following bare frame continues after the run's last cell even when the run
                // went backwards: after 5 to 2 it takes cell 3.
                nextCell = last + 1;
            } else {
                return fail("line " + std::to_string(child->GetLineNum()) + ": unknown element <" + kind +
                            ">");
            }
        }
        for (const TAnimationFrame& frame : sequence.frames)
            sequence.totalMs += frame.durationMs;
        animation->sequences.push_back(std::move(sequence));
    }
    // Root children other than animation elements are skipped, but a file must still hold at least
    // one animation.
    if (animation->sequences.empty())
        return fail("no <animation> element");
    return animation;
}

const TAnimationSequence* TAnimation::Find(const std::string& sequenceName) const {
    // Linear search by exact name; with duplicate names the first one wins.
    for (const TAnimationSequence& sequence : sequences) {
        if (sequence.name == sequenceName)
            return &sequence;
    }
    return nullptr;
}

} // namespace RT50
