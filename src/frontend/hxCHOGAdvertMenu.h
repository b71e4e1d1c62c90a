#pragma once
// The advert menu ("hxCHOGAdvertMenu", window "AdvertMenuWindow"), opened from the pause menu: buttons
// "AdvertPlayButton1", "AdvertPlayButton2", ... each open the web page on the same line (1, 2, ...) of
// "gui/layouts/menus/adverts.txt"; "AdvertDoneButton" returns to the pause menu. Only http:// and https://
// addresses are attached; any other line is refused with a diagnostic naming the file and the line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGAdvertMenu : public hxIHOGMenu {
  public:
    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // One advert button's action: opens its web address through the platform.
    struct fncAdAction : fncButtonAction {
        explicit fncAdAction(std::string address) : address(std::move(address)) {}
        void Invoke() override;
        std::string address;
    };
    // Closes the advert menu.
    struct fncCloseAction : fncButtonAction {
        void Invoke() override;
    };

    // Splits the advert list into its lines: each ends at a line feed, which is not part of it, nor is a
    // carriage return before it; a last line without a line feed is a line too.
    static std::vector<std::string> SplitLines(const std::string& text);
    // True for an address the menu may open: it begins with "http://" or "https://" (any case) and holds no
    // blank or control character.
    static bool IsWebAddress(const std::string& line);

    const std::vector<std::unique_ptr<fncAdAction>>& GetAds() const { return ads; }

    static constexpr const char* kClassName = "hxCHOGAdvertMenu";
    static constexpr const char* kLayout = "gui/layouts/menus/advertMenu.txt";
    static constexpr const char* kAdvertList = "gui/layouts/menus/adverts.txt";
    static constexpr const char* kWindowName = "AdvertMenuWindow";
    static constexpr const char* kPlayButtonPrefix = "AdvertPlayButton";

  private:
    std::vector<std::unique_ptr<fncAdAction>> ads; // one per attached advert button
    fncCloseAction closeAction;
};
