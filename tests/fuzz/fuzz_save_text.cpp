// Restores a scene's state from arbitrary save text. Besides never crashing or reading out of bounds, what a
// restore keeps must write itself back unchanged: saving, restoring that and saving again gives the same
// text.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSaveText.h"
#include "play/hxCHOGComponentFactory.h"
#include "title/CGameSpecificEntityManager.h"

namespace {
std::string SaveAfterLoading(const std::string& text, const hxCAttributeSet& parameters) {
    CGameSpecificEntityManager manager("scenes/fuzz/fuzz.txt", parameters, 2);
    hxCSaveText reading(text);
    manager.Load(reading);
    hxCSaveText writing;
    manager.Save(writing);
    return writing.GetText();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static hxCHOGComponentFactory componentFactory;
    static hxCHOGEntityFactory entityFactory;
    componentFactory.RegisterAll();
    hxGetCore().componentFactory.Set(&componentFactory);
    hxGetCore().entityFactory.Set(&entityFactory);
    std::cout.setstate(std::ios::failbit); // damaged records are reported on every run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const hxCAttributeSet parameters;
    std::string first = SaveAfterLoading(std::string(reinterpret_cast<const char*>(data), size), parameters);
    std::string second = SaveAfterLoading(first, parameters);
    if (first != second)
        __builtin_trap();
    return 0;
}
