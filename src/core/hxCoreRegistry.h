#pragma once
// The core registry: the process-wide table of service slots. Each service is one instance reached through
// its own accessor every time it is needed; nobody keeps a service pointer across frames. The registry does
// not own the services: the application creates them during start-up and deletes them in its teardown.

#include <cstdint>

class hxCWindow;
class hxCWindowManager;
class hxCProfileManager;
class hxCWindowElementFactory;
class hxCKeyInputHandler;
class hxIPlatform;
class hxCGame;
class hxCFontCache;
class hxCTextureManager;
class hxCMovieRegistry;
class hxCEffectAnimationTask;
class hxCAudioManagerRT;
class hxCThreadManager;
class hxIStringTable;
class hxIPublisher;
class hxIComponentFactory;
class hxCHOGEntityFactory;
class hxCHOGMenuFactory;

// One slot: a non-owning pointer to a service.
template <class Service> class hxCCoreSlot {
  public:
    Service* Get() const { return instance; }
    void Set(Service* service) { instance = service; }
    // Empties the slot and returns what it held (for the deleting owner).
    Service* Take() {
        Service* held = instance;
        instance = nullptr;
        return held;
    }

  private:
    Service* instance = nullptr;
};

struct hxCCoreRegistry {
    hxCCoreSlot<hxCWindow> rootWindow;                   // slot 3
    hxCCoreSlot<hxCWindowManager> windowManager;         // slot 4
    hxCCoreSlot<hxCProfileManager> profileManager;       // slot 5
    bool muteAll = false;                                // slot 6: the user settings' mute-all flag
    hxCCoreSlot<hxCWindowElementFactory> elementFactory; // slot 7
    hxCCoreSlot<hxCKeyInputHandler> keyInputHandler;     // slot 8
    hxCCoreSlot<hxIPlatform> platform;                   // slot 9 (made on first use by hxGetPlatform)
    hxCCoreSlot<hxCGame> game;                           // slot 10
    uint32_t randomState = 0;                            // slot 11: the framework random generator's state
    hxCCoreSlot<hxCFontCache> fontCache;                 // slot 12 (made on first use)
    hxCCoreSlot<hxCTextureManager> textureManager;       // slot 13
    hxCCoreSlot<hxCMovieRegistry> movieRegistry;         // slot 14
    hxCCoreSlot<hxCEffectAnimationTask> effectAnimation; // slot 15: the running effect-sprite task, or none
    hxCCoreSlot<hxCAudioManagerRT> audioManager;         // slot 16

    // Further single instances.
    hxCCoreSlot<hxCThreadManager> threadManager;
    hxCCoreSlot<hxIStringTable> stringTable;
    hxCCoreSlot<hxIPublisher> publisher;
    hxCCoreSlot<hxIComponentFactory> componentFactory;
    hxCCoreSlot<hxCHOGEntityFactory> entityFactory;
    hxCCoreSlot<hxCHOGMenuFactory> menuFactory;
};

hxCCoreRegistry& hxGetCore();

// Accessors, one per slot.
inline hxCWindow* hxGetRootWindow() {
    return hxGetCore().rootWindow.Get();
}
inline hxCWindowManager* hxGetWindowManager() {
    return hxGetCore().windowManager.Get();
}
inline hxCProfileManager* hxGetProfileManager() {
    return hxGetCore().profileManager.Get();
}
inline hxCWindowElementFactory* hxGetElementFactory() {
    return hxGetCore().elementFactory.Get();
}
inline hxCKeyInputHandler* hxGetKeyInputHandler() {
    return hxGetCore().keyInputHandler.Get();
}
hxIPlatform* hxGetPlatform(); // creates the hxCPlatformRT on first use
inline hxCGame* hxGetGame() {
    return hxGetCore().game.Get();
}
inline hxCTextureManager* hxGetTextureManager() {
    return hxGetCore().textureManager.Get();
}
inline hxCMovieRegistry* hxGetMovieRegistry() {
    return hxGetCore().movieRegistry.Get();
}
inline hxCAudioManagerRT* hxGetAudioManager() {
    return hxGetCore().audioManager.Get();
}
inline hxCThreadManager* hxGetThreadManager() {
    return hxGetCore().threadManager.Get();
}
inline hxIStringTable* hxGetStringTable() {
    return hxGetCore().stringTable.Get();
}
inline hxIPublisher* hxGetPublisher() {
    return hxGetCore().publisher.Get();
}
inline hxIComponentFactory* hxGetComponentFactory() {
    return hxGetCore().componentFactory.Get();
}
inline hxCHOGEntityFactory* hxGetEntityFactory() {
    return hxGetCore().entityFactory.Get();
}
inline hxCHOGMenuFactory* hxGetMenuFactory() {
    return hxGetCore().menuFactory.Get();
}
