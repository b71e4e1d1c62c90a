/*
 * Tests for hxCWindowManager. They cover the root window, the pending list that holds windows
 * opened during a frame until UpdateGui attaches them, layer assignment, which window gets pointer
 * input, lookup by name, deferred deletion of closed windows, and key dispatch through
 * hxCKeyInputHandler to hxIKeyListener objects. Tests open layouts through the GuiTest fixture, or
 * add small hxCWindow subclasses straight to the root, then drive updates and events and check
 * what changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GuiTestSupport.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxIKeyListener.h"

namespace {

using guitest::GuiTest;

class WindowManager : public GuiTest {};

TEST_F(WindowManager, RootWindowCoversTheLogicalScreen) {
    EXPECT_EQ(Root()->GetName(), "RootWindow");
    EXPECT_TRUE(Root()->IsModal());
    // The root sits at layer -2, below the first opened window at -1, and is centred on the 1366
    // by 768 screen.
    EXPECT_EQ(Root()->GetLayer(), -2);
    EXPECT_EQ(Root()->GetPosition().x, 683);
    EXPECT_EQ(Root()->GetPosition().y, 384);
    EXPECT_EQ(hxGetRootWindow(), Root());
}

TEST_F(WindowManager, WindowsOpenedInOneFrameStackThroughThePendingList) {
    hxCWindow* first = Open("Panel { name=\"first\" }");
    hxCWindow* second = Open("Panel { name=\"second\" }");
    // Each new window takes one above the top layer so far, counting pending windows: root -2,
    // then -1, then 0.
    EXPECT_EQ(first->GetLayer(), -1);
    EXPECT_EQ(second->GetLayer(), 0);
    // Pending windows are found and own the input before they are attached.
    EXPECT_EQ(manager->FindWindowNamed("second"), second);
    EXPECT_EQ(manager->GetInputWindow(), second);
    EXPECT_TRUE(Root()->GetChildren().empty());
    // The update attaches the pending windows to the root in the order they were opened.
    manager->UpdateGui(16);
    ASSERT_EQ(Root()->GetChildren().size(), 2u);
    EXPECT_EQ(Root()->GetChildren()[1].get(), second);
    EXPECT_EQ(second->GetParent(), Root());
}

TEST_F(WindowManager, OverlayIsLeftOutOfTheTopLayer) {
    hxCWindow* overlay = Open("Panel { name=\"fade\" layer 50 }", false);
    overlay->SetOverlay(true);
    hxCWindow* dialog = Open("Panel { name=\"dialog\" layer 3 }");
    hxCWindow* next = Open("Panel { name=\"next\" }");
    // The overlay's layer of 50 is ignored, so next goes one above the dialog's 3, at 4, still
    // below the overlay.
    EXPECT_EQ(next->GetLayer(), dialog->GetLayer() + 1);
    EXPECT_LT(next->GetLayer(), overlay->GetLayer());
}

TEST_F(WindowManager, ModalWindowSwallowsThePointerAndInputGoesTopmostFirst) {
    struct Recorder : hxCWindow {
        Recorder() : hxCWindow(false) {}
        bool OnMouseDown(const hxSPoint&) override {
            ++downs;
            // Returning false lets the event go on, so the count shows whether anything above
            // stopped it.
            return false;
        }
        int downs = 0;
    };
    auto* below = new Recorder();
    Root()->AddChild(below);
    hxCWindow* dialog = Open("Panel { name=\"dialog\" }", true);
    manager->UpdateGui(16);
    manager->OnMouseDown({10, 10});
    EXPECT_EQ(below->downs, 0);
    // Outside an update, closing deletes the dialog at once, so the next click reaches the window
    // below.
    manager->RequestClose(dialog, false);
    manager->OnMouseDown({10, 10});
    EXPECT_EQ(below->downs, 1);
    // Blocked input reaches nobody.
    manager->SetInputBlocked(true);
    manager->OnMouseDown({10, 10});
    EXPECT_EQ(below->downs, 1);
}

TEST_F(WindowManager, InputWindowAmongEqualLayersIsTheEarliest) {
    hxCWindow* a = Open("Panel { name=\"a\" layer 4 }");
    hxCWindow* b = Open("Panel { name=\"b\" layer 4 }");
    manager->UpdateGui(16);
    // Among modal windows of equal layer, the earlier one, a, takes input.
    EXPECT_EQ(manager->GetInputWindow(), a);
    (void)b;
    hxCWindow* c = Open("Panel { name=\"c\" layer 2 }", false);
    manager->UpdateGui(16);
    // c is opened non-modal, so it is not counted when choosing the input window.
    EXPECT_EQ(manager->GetInputWindow(), a); // not modal: does not count
    (void)c;
}

TEST_F(WindowManager, FindWindowNamedTakesTheFirstInDepthFirstOrder) {
    hxCWindow* outer = Open("Panel { name=\"twin\" Panel { name=\"inner\" Panel { name=\"twin\" } } }");
    manager->UpdateGui(16);
    EXPECT_EQ(manager->FindWindowNamed("twin"), outer);
    // The search is depth first and takes the first match, the outer twin; names are matched with
    // case.
    EXPECT_EQ(manager->FindWindowNamed("Twin"), nullptr);
    EXPECT_TRUE(manager->FindWindowNamed("inner")->IsWithin(outer));
}

TEST_F(WindowManager, WindowOpenedAndClosedInOneUpdateIsDeletedByTheNextSweep) {
    struct Closer : hxCWindow {
        explicit Closer(hxCWindowManager* manager) : hxCWindow(false), manager(manager) {}
        void Update(int) override {
            if (!done) {
                done = true;
                // The window is opened and closed from inside Update, while the manager is
                // updating, so it cannot be deleted yet.
                opened = manager->OpenLayoutText("Panel { name=\"brief\" }", "brief.txt", true, this);
                manager->RequestClose(opened, false);
            }
        }
        hxCWindowManager* manager;
        hxCWindow* opened = nullptr;
        bool done = false;
    };
    auto* closer = new Closer(manager);
    Root()->AddChild(closer);
    manager->UpdateGui(16);
    // Attached at the end of the update in which it was opened and closed...
    ASSERT_EQ(closer->GetChildren().size(), 1u);
    EXPECT_TRUE(closer->GetChildren()[0]->IsCloseRequested());
    // ...and gone after the next sweep.
    manager->UpdateGui(16);
    EXPECT_TRUE(closer->GetChildren().empty());
    EXPECT_EQ(manager->FindWindowNamed("brief"), nullptr);
}

TEST_F(WindowManager, DeletingPendingWindowsLeavesNothingDangling) {
    hxCWindow* pending = Open("Panel { name=\"pending\" }");
    // Outside an update the request deletes the pending window at once and removes it from the
    // pending list.
    manager->RequestClose(pending, false); // not updating: deleted at once
    EXPECT_FALSE(manager->IsPending(pending));
    // A window whose future parent is deleted before it is attached goes with it.
    hxCWindow* host = Open("Panel { name=\"host\" }");
    manager->UpdateGui(16);
    hxCWindow* guest = manager->OpenLayoutText("Panel { name=\"guest\" }", "guest.txt", true, host);
    EXPECT_TRUE(manager->IsPending(guest));
    // guest waits on the pending list to be attached to host; closing host removes guest with it.
    manager->RequestClose(host, false);
    EXPECT_EQ(manager->FindWindowNamed("guest"), nullptr);
    manager->UpdateGui(16);
    EXPECT_TRUE(Root()->GetChildren().empty());
}

TEST_F(WindowManager, WindowsClosedDuringAnEventAreDeletedAtTheNextSweep) {
    struct ClosesOnClick : hxCWindow {
        explicit ClosesOnClick(hxCWindowManager* manager) : hxCWindow(true), manager(manager) {}
        bool OnMouseDown(const hxSPoint&) override {
            // Closing from inside an event only marks the window; it stays findable until the next
            // UpdateGui sweeps it.
            manager->RequestClose(this, false);
            return true;
        }
        hxCWindowManager* manager;
    };
    auto* window = new ClosesOnClick(manager);
    window->SetName("closes");
    Root()->AddChild(window);
    manager->OnMouseDown({1, 1});
    EXPECT_NE(manager->FindWindowNamed("closes"), nullptr);
    manager->UpdateGui(16);
    EXPECT_EQ(manager->FindWindowNamed("closes"), nullptr);
}

// Records every character and key offered to it and returns its flag for whether it takes them;
// constructing one is all the tests do to make it receive them.
struct Listener : hxIKeyListener {
    Listener(std::vector<std::string>& log, std::string name, bool takesChars, bool takesKeys)
        : log(log), name(std::move(name)), takesChars(takesChars), takesKeys(takesKeys) {}
    bool OnChar(int c) override {
        log.push_back(name + " char " + std::to_string(c));
        return takesChars;
    }
    bool OnKeyDown(int k) override {
        log.push_back(name + " key " + std::to_string(k));
        return takesKeys;
    }
    std::vector<std::string>& log;
    std::string name;
    bool takesChars, takesKeys;
};

TEST_F(WindowManager, KeysGoToTheNewestListenerAndATakenCharacterIsNoKey) {
    std::vector<std::string> log;
    Listener old(log, "old", true, true);
    Listener young(log, "young", false, false);
    hxCKeyInputHandler* keys = hxGetKeyInputHandler();
    keys->SetPendingCharacter('a');
    keys->SetPendingKey('A');
    keys->Dispatch();
    // The newest listener is offered each stroke first; young declines the character and old takes
    // it, so the pending key 'A' is never offered.
    EXPECT_EQ(log, (std::vector<std::string>{"young char 97", "old char 97"}));
    log.clear();
    keys->SetPendingKey(27);
    keys->Dispatch();
    // A key with no character is offered to every listener in turn while none takes it.
    EXPECT_EQ(log, (std::vector<std::string>{"young key 27", "old key 27"}));
    // Keys that arrive while input is blocked are lost.
    log.clear();
    manager->SetInputBlocked(true);
    keys->SetPendingKey(27);
    keys->Dispatch();
    // The key dispatched while blocked is dropped, not kept for the next Dispatch after
    // unblocking.
    manager->SetInputBlocked(false);
    keys->Dispatch();
    EXPECT_TRUE(log.empty());
}

} // namespace

TEST_F(WindowManager, FastTypingReachesTheListenersStrokeByStrokeInOneUpdate) {
    std::vector<std::string> log;
    Listener field(log, "field", true, false);
    hxCKeyInputHandler* keys = hxGetKeyInputHandler();
    // "Hi", then Left (no character), typed between two updates; SDL sends each key before its text.
    keys->SetPendingKey('H');
    keys->SetPendingCharacter('h');
    keys->SetPendingKey('I');
    keys->SetPendingCharacter('i');
    keys->SetPendingKey(0x25);
    keys->Dispatch();
    // A taken character keeps its own key back; the key that typed nothing is offered.
    EXPECT_EQ(log, (std::vector<std::string>{"field char 104", "field char 105", "field key 37"}));
    log.clear();
    keys->Dispatch(); // nothing is handed on twice
    EXPECT_TRUE(log.empty());
}
