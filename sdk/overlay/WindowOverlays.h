#pragma once
// Puts the shared stand-ins on screen in a windowed run: ad placeholders for the shared ad
// network and the purchase sheet for the shared store. Headless runs leave them off, so ads
// close by themselves and purchases follow the store's default choice.

namespace Sdk {

class WindowOverlays {
public:
    static void Install();
    static void Uninstall();
    static bool IsInstalled();
};

}  // namespace Sdk
