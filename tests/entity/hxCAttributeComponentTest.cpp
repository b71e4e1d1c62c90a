/*
 * Tests the attribute component's text form. It holds kept strings sorted by key, then strEnd,
 * then every boolean as 1 or 0 sorted by key, then boolEnd, with each key and value on its own
 * line. Load reads this back from an hxCSaveText; Add only creates and Set only changes.
 */
#include "entity/hxCAttributeComponent.h"

#include <gtest/gtest.h>

#include "entity/hxCHOGEntity.h"
#include "entity/hxCSaveText.h"

TEST(AttributeComponent, SavesKeptAttributesInKeyOrderWithTerminators) {
    hxCAttributeComponent attributes(nullptr);
    // lzdName is not kept, so it is left out of the saved text.
    attributes.AddString("name", "HDN-key", true);
    attributes.AddString("lzdName", "Key", false);
    attributes.AddString("folder", "scenes/garden/", true);
    attributes.AddBool("unLinked", false);
    attributes.AddBool("remain", true);
    hxCSaveText text;
    attributes.Save(text);
    EXPECT_EQ(text.GetText(),
              "folder\nscenes/garden/\nname\nHDN-key\nstrEnd\nremain\n1\nunLinked\n0\nboolEnd\n");
}

TEST(AttributeComponent, LoadReadsBackWhatSaveWrote) {
    hxCSaveText text(
        "folder\nscenes/garden/\nname\nHDN-key\nstrEnd\nremain\n1\nunLinked\n0\nboolEnd\nnext\n");
    hxCAttributeComponent attributes(nullptr);
    // Load stops right after boolEnd, leaving the following line for the caller.
    attributes.Load(text);
    EXPECT_EQ(attributes.GetString("name"), "HDN-key");
    EXPECT_EQ(attributes.GetString("folder"), "scenes/garden/");
    EXPECT_TRUE(attributes.GetBool("remain"));
    EXPECT_TRUE(attributes.HasBool("unLinked"));
    EXPECT_FALSE(attributes.GetBool("unLinked"));
    EXPECT_EQ(text.TakeLine(), "next");
}

TEST(AttributeComponent, ARecordWithoutTerminatorsStopsAtTheEndOfTheText) {
    // Each damaged text lacks a terminator, so Load reads to the end, and the read past it marks
    // the text overrun. Empty text does so too.
    for (const char* damaged : {"name\nkey\n", "name\n", "strEnd\nremain\n1\n", ""}) {
        hxCSaveText text(damaged);
        hxCAttributeComponent attributes(nullptr);
        attributes.Load(text);
        EXPECT_TRUE(text.IsEmpty()) << damaged;
        EXPECT_TRUE(text.WasOverrun()) << damaged;
    }
}

TEST(AttributeComponent, AddLeavesExistingAttributesAndSetNeedsOne) {
    hxCAttributeComponent attributes(nullptr);
    attributes.AddString("name", "first", true);
    // A second Add of the same name keeps the first value.
    attributes.AddString("name", "second", false);
    // Set on an absent name creates nothing.
    attributes.SetString("absent", "x");
    attributes.AddBool("picked", false);
    attributes.AddBool("picked", true);
    attributes.SetBool("missing", true);
    EXPECT_EQ(attributes.GetString("name"), "first");
    EXPECT_FALSE(attributes.HasString("absent"));
    EXPECT_FALSE(attributes.GetBool("picked"));
    EXPECT_FALSE(attributes.HasBool("missing"));
    hxCSaveText text;
    attributes.Save(text);
    EXPECT_EQ(text.GetText(), "name\nfirst\nstrEnd\npicked\n0\nboolEnd\n"); // the first keep flag stays too
}

TEST(AttributeComponent, ACloneWritesEveryAttributeIncludingUnkeptOnes) {
    hxCHOGEntity original;
    hxCHOGEntity target;
    hxCAttributeComponent attributes(&original);
    attributes.AddString("name", "HDN-key", true);
    attributes.AddString("lzdName", "Key", false);
    // The copy belongs to the new owner and also saves the unkept lzdName.
    std::unique_ptr<hxIComponent> copy = attributes.Clone(&target);
    EXPECT_EQ(copy->GetOwner(), &target);
    hxCSaveText text;
    copy->Save(text);
    EXPECT_EQ(text.GetText(), "lzdName\nKey\nname\nHDN-key\nstrEnd\nboolEnd\n");
}
