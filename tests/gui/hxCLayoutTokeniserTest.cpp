#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gui/hxCLayoutTokeniser.h"

namespace {

// Tokens written as "key" (no value) or "key=value", with "<empty>" for a value written "".
std::vector<std::string> Describe(const hxCLayoutTokeniser& tokeniser) {
    std::vector<std::string> described;
    for (const hxSLayoutToken& token : tokeniser.GetTokens()) {
        if (!token.HasValue())
            described.push_back(token.key);
        else if (token.value == std::string(1, hxCLayoutTokeniser::kEmptyValue))
            described.push_back(token.key + "=<empty>");
        else
            described.push_back(token.key + "=" + token.value);
    }
    return described;
}

std::vector<std::string> Tokenise(const std::string& text,
                                  const std::map<std::string, std::string>& files = {}) {
    hxCLayoutTokeniser tokeniser(
        [&files](const std::string& path, std::string& contents) {
            auto found = files.find(path);
            if (found == files.end())
                return false;
            contents = found->second;
            return true;
        },
        nullptr);
    tokeniser.Tokenise(text.data(), text.size(), "test.txt");
    return Describe(tokeniser);
}

struct TokenCase {
    const char* text;
    std::vector<std::string> tokens;
};

// CTest names a case by its parameter: the text, with every byte but letters, digits, blanks and "=.-/" shown
// as "_" so that the name stays on one line and clear of CTest's own marks.
void PrintTo(const TokenCase& tokenCase, std::ostream* out) {
    for (const char* at = tokenCase.text; *at != '\0'; ++at) {
        const unsigned char byte = static_cast<unsigned char>(*at);
        *out << (std::isalnum(byte) != 0 || std::strchr(" =.-/", byte) != nullptr ? *at : '_');
    }
}

class LayoutTokeniserCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(LayoutTokeniserCases, ReadsEntries) {
    EXPECT_EQ(Tokenise(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Format, LayoutTokeniserCases,
    ::testing::Values(
        // Every way of writing xPos 100.
        TokenCase{"xPos 100", {"xPos=100"}}, TokenCase{"xPos=100", {"xPos=100"}},
        TokenCase{"xPos = 100", {"xPos=100"}}, TokenCase{"xPos \"100\"", {"xPos=100"}},
        TokenCase{"xPos=-40", {"xPos=-40"}},
        // A quoted value keeps its blanks and line breaks and may follow its key directly.
        TokenCase{"text \"two words\"", {"text=two words"}},
        TokenCase{"text\"two words\"", {"text=two words"}},
        TokenCase{"text \"line\none\"", {"text=line\none"}},
        // "" is an empty value; the key alone is a type word.
        TokenCase{"text \"\"", {"text=<empty>"}}, TokenCase{"text", {"text"}},
        TokenCase{"text=", {"text=<empty>"}},
        // An unquoted value ends at the first blank.
        TokenCase{"image=gui/my file.png", {"image=gui/my", "file.png"}},
        // A value starting with a letter or minus needs = or quotes.
        TokenCase{"name Quit", {"name", "Quit"}}, TokenCase{"xPos -40", {"xPos", "-40"}},
        // Digits glued to the key belong to it.
        TokenCase{"xPos5", {"xPos5"}},
        // # starts a comment only after a blank; not at the very first byte, not glued to a word.
        TokenCase{"#quit\nPanel", {"#quit", "Panel"}}, TokenCase{"Panel # note\nxPos 1", {"Panel", "xPos=1"}},
        TokenCase{"a=1#x", {"a=1#x"}}, TokenCase{"a \"x\"#c", {"a=x", "#c"}},
        TokenCase{"a=\n# note\n 7", {"a=7"}},
        // Entries with an empty key are dropped.
        TokenCase{"=5 \"x\" Panel", {"Panel"}},
        // Bytes from 0x80 up are blanks.
        TokenCase{"Panel\xC3\xA9xPos 3", {"Panel", "xPos=3"}},
        // Braces are plain entries.
        TokenCase{"Panel {\n  image=a.png\n}", {"Panel", "{", "image=a.png", "}"}},
        // An unterminated quote runs to the end of the file.
        TokenCase{"text \"open", {"text=open"}}));

TEST(LayoutTokeniser, StyleDefinitionsAreKeptApartAndTheFirstWins) {
    std::string text = "styleDefine \"s\" { { a=1 text \"\" Word =9 }\n"
                       "styleDefine=s { a=2 }\n"
                       "Panel { b=3 }";
    hxCLayoutTokeniser tokeniser(nullptr, nullptr);
    tokeniser.Tokenise(text.data(), text.size(), "test.txt");
    EXPECT_EQ(Describe(tokeniser), (std::vector<std::string>{"Panel", "{", "b=3", "}"}));
    ASSERT_EQ(tokeniser.GetStyles().count("s"), 1u);
    const hxCAttributeSet& style = tokeniser.GetStyles().at("s");
    EXPECT_EQ(style.GetString("a"), "1");
    EXPECT_TRUE(style.Has("text"));
    EXPECT_EQ(style.GetString("text"), "");
    EXPECT_TRUE(style.Has("Word"));
    EXPECT_FALSE(style.Has(""));
}

TEST(LayoutTokeniser, IncludeReadsTheFileAtItsPlace) {
    std::map<std::string, std::string> files = {
        {"inc.txt", "b=2 styleDefine \"late\" { c=3 }"},
    };
    std::string text = "a=1 include \"inc.txt\" d=4";
    hxCLayoutTokeniser tokeniser(
        [&files](const std::string& path, std::string& contents) {
            auto found = files.find(path);
            if (found == files.end())
                return false;
            contents = found->second;
            return true;
        },
        nullptr);
    tokeniser.Tokenise(text.data(), text.size(), "test.txt");
    EXPECT_EQ(Describe(tokeniser), (std::vector<std::string>{"a=1", "b=2", "d=4"}));
    EXPECT_EQ(tokeniser.GetStyles().count("late"), 1u);
    EXPECT_EQ(tokeniser.Where(tokeniser.GetTokens()[1]), "inc.txt:1");
}

TEST(LayoutTokeniser, MissingCyclicAndRunawayIncludesAreReportedNotFatal) {
    std::map<std::string, std::string> files = {
        {"loop.txt", "x=1 include \"loop.txt\""},
        {"a.txt", "a=1 include \"b.txt\""},
        {"b.txt", "b=1 include \"a.txt\""},
        // Each file includes the next one twice: 2^20 reads without a limit.
        {"fan.txt", "f=1 include \"fan1.txt\" include \"fan1.txt\""},
    };
    for (int i = 1; i < 20; ++i)
        files["fan" + std::to_string(i) + ".txt"] = "include \"fan" + std::to_string(i + 1) +
                                                    ".txt\" include \"fan" + std::to_string(i + 1) + ".txt\"";
    testing::internal::CaptureStdout();
    std::vector<std::string> tokens =
        Tokenise("include \"nowhere.txt\"\ninclude \"loop.txt\" include \"a.txt\"", files);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("test.txt:1: include \"nowhere.txt\" cannot be opened"), std::string::npos)
        << output;
    EXPECT_NE(output.find("loop.txt:1: include \"loop.txt\" includes itself"), std::string::npos) << output;
    EXPECT_NE(output.find("b.txt:1: include \"a.txt\" includes itself"), std::string::npos) << output;
    EXPECT_EQ(tokens, (std::vector<std::string>{"x=1", "a=1", "b=1"}));
    testing::internal::CaptureStdout();
    Tokenise("include \"fan.txt\"", files);
    output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("number more than 100"), std::string::npos);
}

TEST(LayoutTokeniser, LinesAreCountedForDiagnostics) {
    std::string text = "Panel {\n  xPos 1\n  text \"a\nb\"\n  yPos 2\n}";
    hxCLayoutTokeniser tokeniser(nullptr, nullptr);
    tokeniser.Tokenise(text.data(), text.size(), "f.txt");
    const auto& tokens = tokeniser.GetTokens();
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[2].line, 2);
    EXPECT_EQ(tokens[3].line, 3);
    EXPECT_EQ(tokens[4].line, 5);
}

} // namespace
