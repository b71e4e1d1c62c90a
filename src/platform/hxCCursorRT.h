#pragma once
// The cursor on the engine: software cursors are the animations "cursor/<name>.xml" (animated sprites on
// layer 0, never in a scene, drawn last by the application), hardware cursors the pictures
// "cursor/hardware/<name>.png" with hot spots from "cursor/hardware/regPoints.txt" (keys <name>RegX and
// <name>RegY, pixels from the picture's top-left corner; 0 when missing). In hardware mode the penalty cursor
// spins through the eight arrows, 64 ms each.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TTexture.h"
#include "platform/hxICursor.h"
#include "platform/hxISpriteBase.h"

class hxCCursorRT : public hxICursor {
  public:
    // One hardware picture and its hot spot.
    struct SHardwareCursor {
        std::shared_ptr<RT50::TTexture> image; // none when the picture is missing
        int hotSpotX = 0;                      // pixels from the picture's left edge
        int hotSpotY = 0;                      // pixels from the picture's top edge
    };
    // Makes the animated sprite of a software cursor file on a layer (none when it cannot).
    using SoftwareSpriteMaker =
        std::function<std::shared_ptr<hxISpriteBase>(const std::string& file, int layer)>;

    ~hxCCursorRT() override;

    // hxICursor
    void LoadCursors() override;
    void SetKind(unsigned kind, unsigned variant) override;
    void SetPosition(hxSPoint point) override;
    void ShowSystemPointer() override;
    unsigned GetKind() override { return currentKind; }
    void Update(int elapsedMs) override;
    void Draw() override;
    void SetSoftwareMode(bool on) override;

    // questions
    bool IsSoftwareMode() const { return softwareMode; }
    bool IsSystemPointerShown() const { return systemPointerShown; }
    hxSPoint GetPosition() const { return position; }
    // The kind whose hardware picture the system pointer shows (differs from the kind while spinning).
    unsigned GetShownHardwareKind() const { return shownHardwareKind; }
    const std::vector<SHardwareCursor>& GetHardwareCursors() const { return hardwareCursors; }
    const std::vector<std::shared_ptr<hxISpriteBase>>& GetSoftwareCursors() const { return softwareCursors; }

    // The cursor names in kind order (the skill cursor only when the platform has pointer hover).
    static std::vector<std::string> KindNames(bool withSkill);
    // The name of a hardware picture path: after the last "/", before the first ".".
    static std::string RegistrationName(const std::string& path);
    // How software cursors are made (the animated sprites); without one software mode has no pictures.
    static void SetSoftwareSpriteMaker(SoftwareSpriteMaker maker);

    static constexpr const char* kSoftwareFolder = "cursor/";
    static constexpr const char* kSoftwareExtension = ".xml";
    static constexpr const char* kHardwareFolder = "cursor/hardware/";
    static constexpr const char* kHardwareExtension = ".png";
    static constexpr const char* kRegistrationFile = "cursor/hardware/regPoints.txt";
    static constexpr int kSpinFrameMs = 64; // each arrow of the spinning penalty cursor
    static constexpr int kSpinFrames = 8;

  private:
    // Gives the system pointer the hardware picture of kind.
    void ShowHardware(unsigned kind);

    std::vector<std::shared_ptr<hxISpriteBase>> softwareCursors; // by kind; entries may be none
    std::vector<SHardwareCursor> hardwareCursors;                // by kind
    bool systemPointerShown = true;
    bool softwareMode = false;
    unsigned currentKind = 0;
    unsigned shownHardwareKind = 0;
    hxSPoint position{0, 0};    // screen pixels
    int penaltyAnimationMs = 0; // time into the spinning penalty cursor
};

std::shared_ptr<hxCCursorRT> NewCursor();
