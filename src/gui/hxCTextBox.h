#pragma once
// An element that shows one localised text in a box ("TextBox"). It never takes a click itself.

#include <memory>
#include <string>

#include "gui/hxIWindowElement.h"

class hxITextSprite;
class hxIColour;

class hxCTextBox : public hxIWindowElement {
  public:
    hxCTextBox(hxCWindow* parent, bool modal);
    ~hxCTextBox() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    // text
    // Shows the localisation of key; the stored text key stays.
    void SetTextKey(const std::string& key);
    // Shows text unchanged.
    void SetRawText(const std::string& text);
    // The text the sprite shows now.
    std::string GetText() const;
    const std::string& GetTextKey() const { return textKey; }
    int GetLineSize() const { return lineSize; }
    void SetTextColour(const std::shared_ptr<hxIColour>& colour);
    // Shows or hides the text and the backing sprite together (the saving message).
    void SetShown(bool shown);
    bool IsShown() const { return shown; }
    const std::shared_ptr<hxITextSprite>& GetTextSprite() const { return textSprite; }
    // Keeps a long text inside the box: from the layout's size down, a point at a time to no less than
    // minimumSize, the largest size at which the text's lines fit the box's height (and each word its
    // width). A text that fits keeps the layout's size.
    void FitTextToBox(int minimumSize);
    // The smallest size FitTextToBox goes down to by default: two thirds of the layout's size.
    int GetMinimumFitSize() const { return lineSize * 2 / 3; }

    static const char* const kTypeName;

  private:
    void CreateTextSprite(const std::string& key, int textLayer, int size, const std::string& font,
                          int justification);

    std::shared_ptr<hxITextSprite> textSprite; // none until the layout is read
    std::string textKey;                       // string-table key given by the layout
    int lineSize = 0;                          // font size
    std::string shownText;                     // the text given to the sprite last
    bool shown = true;                         // SetShown's last answer
};
