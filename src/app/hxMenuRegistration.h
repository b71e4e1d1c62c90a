#pragma once
// The application's menu registration: the one table of every menu class the framework and the front end
// provide, registered with the menu factory in their fixed order. The title adds its own screens afterwards
// (the factory's RegisterTitleMenus).

class hxCHOGMenuFactory;

// Registers the framework's and the front end's menu classes, in order, and installs the front-end screens
// the scene's play opens (the pause menu, full-screen movies).
void hxRegisterFrameworkMenus(hxCHOGMenuFactory& menus);
