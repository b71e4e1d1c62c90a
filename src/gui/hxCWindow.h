#pragma once
// A node of the window tree: every screen, menu and control is a window. Windows do not draw themselves;
// they own sprites in the window manager's scene. A window owns its children; deleting it deletes its
// subtree and unlinks it from its parent.

#include <memory>
#include <string>
#include <vector>

#include "platform/hxIPlatform.h"

class hxCAttributeSet;
class hxISprite;
struct fncButtonAction;

class hxCWindow {
  public:
    explicit hxCWindow(bool modal);
    hxCWindow(const hxCWindow&) = delete;
    hxCWindow& operator=(const hxCWindow&) = delete;

    // scene membership (the window's sprites, then its children's)
    virtual void RemoveFromScene();
    virtual void AddToScene();
    // per update: the children, in order
    virtual void Update(int elapsedMs);
    // elements put their sprites back at the window position
    virtual void SyncSprites() {}
    // moves the window and its direct children by the same delta
    virtual void MoveTo(const hxSPoint& point);
    // pointer input: offered to the children from last to first; true when taken (a modal window takes all)
    virtual bool OnMouseDown(const hxSPoint& point);
    virtual bool OnMouseMove(const hxSPoint& point);
    virtual bool OnMouseUp(const hxSPoint& point);
    virtual bool IsRadioButton() const { return false; }
    virtual void SetAction(fncButtonAction* newAction) { action = newAction; }
    // the common layout keys: name, xPos, yPos, width, height, fadeAlphaPercentage
    virtual void ReadAttributes(const hxCAttributeSet& attributes);
    virtual void SetPosition(const hxSPoint& point);
    virtual ~hxCWindow();

    // tree
    // This window, then each child's subtree in order; names compared exactly.
    hxCWindow* FindByName(const std::string& wanted);
    // True if ancestor is this window or one of its ancestors.
    bool IsWithin(const hxCWindow* ancestor) const;
    // The modal window of this subtree on the highest layer (the earliest among equals), or none.
    hxCWindow* FindTopModal();
    // Highest layer in this subtree; -2 for an overlay or a window about to close.
    int GetMaxLayer() const;
    // Deletes the children marked for closing (those waiting for the fade only once it covers the screen).
    void CloseSweep();
    void DeleteChildren();
    // Appends child (taking ownership) and sets its parent.
    void AddChild(hxCWindow* child);
    // Unlinks child from this window's children and hands it back to the caller.
    std::unique_ptr<hxCWindow> DetachChild(hxCWindow* child);

    // position and size
    hxSPoint GetPosition() const { return {x, y}; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    void SetSize(int newWidth, int newHeight);

    // identity and state
    const std::string& GetName() const { return name; }
    void SetName(const std::string& newName) { name = newName; }
    bool IsModal() const { return modal; }
    void SetModal(bool on) { modal = on; }
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    bool IsOverlay() const { return overlay; }
    void SetOverlay(bool on) { overlay = on; }
    bool IsCloseRequested() const { return closeRequested; }
    bool IsCloseAfterFade() const { return closeAfterFade; }
    void MarkForClose(bool afterFade);
    hxCWindow* GetParent() const { return parent; }
    fncButtonAction* GetAction() const { return action; }
    const std::vector<std::unique_ptr<hxCWindow>>& GetChildren() const { return children; }

    // backing sprite (the dimming rectangle behind a dialog)
    bool HasBacking() const { return hasBacking; }
    int GetBackingAlphaPercent() const { return backingAlphaPercent; }
    void SetBackingAlphaPercent(int percent);
    void SetBackingVisible(bool visible);
    const std::shared_ptr<hxISprite>& GetBackingSprite() const { return backingSprite; }

    // The image of the backing sprite.
    static const char* const kBackingImage;

  protected:
    // Offers the event to the children from last to first; true when one takes it.
    bool OfferMouseDownToChildren(const hxSPoint& point);
    bool OfferMouseUpToChildren(const hxSPoint& point);
    void OfferMouseMoveToChildren(const hxSPoint& point);
    void CreateBacking(int percent);

    int x = 0;                                        // centre, screen pixels
    int y = 0;                                        // centre, screen pixels
    int width = 0;                                    // pixels
    int height = 0;                                   // pixels
    bool modal;                                       // swallows every mouse event that reaches it
    std::string name;                                 // for lookups; not necessarily unique
    std::vector<std::unique_ptr<hxCWindow>> children; // input goes to them from last to first
    fncButtonAction* action = nullptr;                // not owned; set by SetAction
    hxCWindow* parent = nullptr;                      // not owned
    int layer = -1;                                   // render layer of the window's sprites
    bool hasBacking = false;                          // a backing sprite exists
    std::shared_ptr<hxISprite> backingSprite;         // dims what lies behind the window
    bool closeRequested = false;                      // delete at the next close sweep
    bool closeAfterFade = false;                      // ...but only once the screen fade covers the screen
    bool overlay = false;                             // left out when the top layer is computed
    int backingAlphaPercent = 0;                      // last alpha given to the backing sprite, percent
};
