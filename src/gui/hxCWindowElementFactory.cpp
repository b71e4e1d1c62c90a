/*
 * Maps each layout type word, by its hashed name, to a creator function, and calls that creator
 * when an element is wanted. RegisterFrameworkElements walks a fixed table of type words and
 * creators, passing each pair through RegisterElement, which logs the word and stores the creator
 * under its hash. CreateElement looks the hash up and builds the element with the given parent and
 * modal flag.
 */
#include "gui/hxCWindowElementFactory.h"

#include <cstdio>

#include "gui/hxCAnimatedPanel.h"
#include "gui/hxCButton.h"
#include "gui/hxCCheckBox.h"
#include "gui/hxCDelayedTextButton.h"
#include "gui/hxCPanel.h"
#include "gui/hxCParticlePanel.h"
#include "gui/hxCRadioButton.h"
#include "gui/hxCSlider.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCTextButton.h"

namespace {

// One instantiation per element type gives each type a plain function matching Creator, so the
// table needs no per-type functions or lambdas.
template <class Element> hxIWindowElement* Create(hxCWindow* parent, bool modal) {
    return new Element(parent, modal);
}

struct ElementRegistration {
    const char* typeWord;
    hxCWindowElementFactory::Creator creator;
};

// The framework's element types, in registration order. The movie panel follows the particle panel when
// it is built.
const ElementRegistration kFrameworkElements[] = {
    {"Panel", Create<hxCPanel>},
    {"TextBox", Create<hxCTextBox>},
    {"Button", Create<hxCButton>},
    {"TextButton", Create<hxCTextButton>},
    {"DelayedTextButton", Create<hxCDelayedTextButton>},
    {"CheckBox", Create<hxCCheckBox>},
    {"RadioButton", Create<hxCRadioButton>},
    {"Slider", Create<hxCSlider>},
    {"AnimatedPanel", Create<hxCAnimatedPanel>},
    {"ParticlePanel", Create<hxCParticlePanel>},
};

} // namespace

void hxCWindowElementFactory::RegisterFrameworkElements() {
    for (const ElementRegistration& registration : kFrameworkElements)
        RegisterElement(registration.typeWord, registration.creator);
}

void hxCWindowElementFactory::RegisterElement(const std::string& typeWord, Creator creator) {
    std::printf("Registering window element: %s\n", typeWord.c_str());
    creators.emplace(hxIWindowElement::HashTypeName(typeWord), creator);
}

hxIWindowElement* hxCWindowElementFactory::CreateElement(uint32_t typeHash, hxCWindow* parent,
                                                         bool modal) const {
    auto found = creators.find(typeHash);
    // An unknown hash gives null rather than a default element, so every caller must check the
    // result.
    return found == creators.end() ? nullptr : found->second(parent, modal);
}
