/*
 * Checks two table-driven helpers: which animation and particle files a scene layer's name leads
 * to in the scene's folder, and which addresses the web-page component will open. Each row's name
 * or address is streamed into its failure message, so a failing row can be told from the others.
 */
#include <gtest/gtest.h>

#include "entity/hxCEffectFileLookup.h"
#include "hog/hxCWebPageComponent.h"

TEST(EffectFileLookup, NamesTheFilesBesideTheScene) {
    struct Row {
        const char* name;
        std::vector<std::string> animations;
        const char* particles;
    };
    // Worked rows: for "HDN-old clock" the first animation candidate turns the space into an
    // underscore and the second keeps it; for "PRE-key-gate" the second keeps only the part after
    // the last dash; "TUT01-REQ-key" loses "REQ-" in both animation names but keeps it for the
    // particles.
    const Row rows[] = {
        {"ANM-clock", {"scenes/hall/clock.xml", "scenes/hall/clock.xml"}, "scenes/hall/clock.lua"},
        {"HDN-old clock",
         {"scenes/hall/old_clock.xml", "scenes/hall/old clock.xml"},
         "scenes/hall/old clock.lua"},
        {"TUT01-REQ-key", {"scenes/hall/key.xml", "scenes/hall/key.xml"}, "scenes/hall/REQ-key.lua"},
        {"PRE-key-gate", {"scenes/hall/key-gate.xml", "scenes/hall/gate.xml"}, "scenes/hall/key-gate.lua"},
        {"lamp", {"scenes/hall/lamp.xml", "scenes/hall/lamp.xml"}, "scenes/hall/lamp.lua"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(hxCEffectFileLookup::AnimationCandidates(row.name, "scenes/hall/"), row.animations)
            << row.name;
        EXPECT_EQ(hxCEffectFileLookup::ParticleCandidate(row.name, "scenes/hall/"), row.particles)
            << row.name;
    }
}

TEST(WebPageComponent, OpensOnlyPlainWebAddresses) {
    // Only http and https addresses with something after the scheme and no space or line break are
    // accepted; a bare scheme, any other scheme and the empty string are all refused.
    const std::pair<const char*, bool> rows[] = {{"https://example.org/fernwood", true},
                                                 {"http://example.org", true},
                                                 {"https://", false},
                                                 {"file:///etc/passwd", false},
                                                 {"javascript:alert(1)", false},
                                                 {"ftp://example.org", false},
                                                 {"https://a.org/ x", false},
                                                 {"https://a.org/\n--x", false},
                                                 {"", false}};
    for (const auto& [address, allowed] : rows)
        EXPECT_EQ(hxCWebPageComponent::IsWebAddress(address), allowed) << address;
}
