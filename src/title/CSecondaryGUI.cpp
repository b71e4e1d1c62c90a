/*
 * Runs the item panel. Setup finds the background, the fade and the per-item count text boxes,
 * then loads counts and score from the player file and hooks up the drop button. The level calls
 * UpdateSlide every frame, which moves the background along CurveAt and fades a backing in step.
 * ItemCollected credits bonus items and plain finds directly, but sends skill items to the skill
 * game, whose later Award credits them. Every credit writes score and counts back to the player
 * file, and the stored score is re-read before each use.
 */
#include "title/CSecondaryGUI.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCCollectionTrailComponent.h"
#include "platform/hxIParticleSprite.h"
#include "profile/hxCDataFile.h"
#include "title/CFlashingSkillPanel.h"
#include "title/CGameSpecificUserSettings.h"
#include "title/CScoreEffect.h"

namespace keys = CGameSpecificUserSettingsKeys;

namespace {
const char* const kBackgroundName = "HOGGUIBackground";
const char* const kFadeName = "GUI2PanelFade";
const char* const kDropButtonName = "GUI2DropButton";
const char* const kScoreName = "score";
const char* const kTimeBonusName = "GUI2TimeBonus";
const char* const kScoreWindow = "WellDoneWindow";
// Time at which the slide curve reaches its open height; CurveAt clamps its input to this range.
constexpr float kOpenKeyMs = 1001.0f;

// Formats one int into at most 31 characters; snprintf truncates anything longer.
std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// An entity without an attribute component yields an empty name, which ItemCollected counts as a
// plain find.
std::string NameOf(const hxIEntity& entity) {
    const auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr ? attributes->GetString("name") : std::string();
}

hxSPoint PictureOf(const hxIEntity& entity) {
    const auto* picture = entity.GetComponent<hxCSpriteComponent>();
    return picture != nullptr ? picture->GetPosition() : hxSPoint{0, 0};
}
} // namespace

CSecondaryGUI::CSecondaryGUI() {
    name = kWindowName;
}

// Score effects still running are taken out of the scene here; Update only drops the finished
// ones.
CSecondaryGUI::~CSecondaryGUI() {
    for (const auto& particle : scoreParticles)
        particle->RemoveFromScene();
}

uint32_t CSecondaryGUI::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void CSecondaryGUI::ReadAttributes(const hxCAttributeSet& attributes) {
    hxIHOGMenu::ReadAttributes(attributes);
    // With no bonusItemScoreParticle the file name is empty, so StartScoreParticle shows nothing
    // for bonus items.
    bonusScoreValue = attributes.GetInt("bonusItemScoreValue", 0);
    bonusScoreParticle = attributes.GetString("bonusItemScoreParticle");
    bonusTrailParticle = attributes.GetString("bonusItemTrailParticle");
}

void CSecondaryGUI::Setup() {
    // The skill game finds this panel by kWindowName, so the name must be in place after setup.
    name = kWindowName;
    background = FindByName(kBackgroundName);
    if (background == nullptr)
        hxReport("Layout %s: %s expects a panel named \"%s\"\n", layoutFile.c_str(), kClassName,
                 kBackgroundName);
    if (background != nullptr) {
        const float h = static_cast<float>(background->GetHeight());
        // Example: a 200-pixel background gives closedY = 20 - 100 = -80 and openY = 100.
        closedY = static_cast<float>(kShownWhenClosed) - h * 0.5f;
        openY = h * 0.5f;
        // Starts near the open height; the first UpdateSlide, still in kSlideStart, moves it to
        // the closed height.
        PlaceBackground(1000.0f);
    }
    // Takes txt-skillItem1, 2, ... and then txt-bonusItem1, 2, ..., stopping at the first missing
    // number, so a gap hides every later entry.
    for (auto [prefix, entries] :
         {std::pair{"txt-skillItem", &skillItems}, std::pair{"txt-bonusItem", &bonusItems}})
        for (int number = 1;; ++number) {
            auto* text = dynamic_cast<hxCTextBox*>(FindByName(prefix + std::to_string(number)));
            if (text == nullptr)
                break;
            entries->push_back({text});
        }
    // Counts are sized to the entries found and zeroed before ReadSettings, so values missing from
    // the file stay 0.
    skillCounts.assign(skillItems.size(), 0);
    bonusCounts.assign(bonusItems.size(), 0);
    ReadSettings();
    RefreshScore();
    RefreshCounts();
    if (auto* drop = dynamic_cast<hxCButton*>(FindByName(kDropButtonName)))
        drop->SetAction(&dropAction);
    // A fade element that is also a text box has its text cleared, leaving the backing whose alpha
    // UpdateSlide sets.
    if ((fadeElement = FindByName(kFadeName)) != nullptr)
        if (auto* text = dynamic_cast<hxCTextBox*>(fadeElement))
            text->SetRawText("");
}

void CSecondaryGUI::ReadSettings() {
    hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile();
    if (settings == nullptr)
        return;
    std::istringstream lines(settings->GetValue(keys::kCollectedItems));
    std::string line;
    for (std::vector<int>* counts : {&skillCounts, &bonusCounts})
        for (int& count : *counts) {
            if (!std::getline(lines, line))
                break;
            count = std::atoi(line.c_str());
        }
    const std::string stored = settings->GetValue(keys::kScore);
    // An empty stored score keeps the in-memory value.
    if (!stored.empty())
        score = std::atoi(stored.c_str());
}

void CSecondaryGUI::StoreSettings() {
    hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile();
    if (settings == nullptr)
        return;
    settings->SetValue(keys::kScore, Format("%d", score));
    // Writes the counts in the same order and line format that ReadSettings reads.
    std::string counts;
    for (const std::vector<int>* list : {&skillCounts, &bonusCounts})
        for (int count : *list)
            counts += std::to_string(count) + "\n";
    settings->SetValue(keys::kCollectedItems, counts);
}

void CSecondaryGUI::RefreshScore() {
    // The round's score window adds to the overall score while the panel is up: the stored value leads.
    if (hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile())
        if (!settings->GetValue(keys::kScore).empty())
            score = settings->GetInt(keys::kScore);
    if (auto* text = dynamic_cast<hxCTextBox*>(FindByName(kScoreName)))
        text->SetRawText(Format("%d", score));
}

// Sizes match because Setup sizes each count list from its entries and nothing else resizes them.
void CSecondaryGUI::RefreshCounts() {
    for (auto [entries, counts] :
         {std::pair{&skillItems, &skillCounts}, std::pair{&bonusItems, &bonusCounts}})
        for (size_t index = 0; index < entries->size(); ++index)
            (*entries)[index].text->SetRawText(Format("%d", (*counts)[index]));
}

float CSecondaryGUI::CurveAt(float timeMs) const {
    // Linear from closedY at 0 ms to openY at 1001 ms. Example: with -80 and 100, 500 ms gives t ≈
    // 0.4995 and y ≈ 9.9.
    const float t = std::clamp(timeMs, 0.0f, kOpenKeyMs) / kOpenKeyMs;
    return closedY + (openY - closedY) * t;
}

void CSecondaryGUI::PlaceBackground(float timeMs) {
    if (background == nullptr)
        return;
    // Only y moves, and the float is truncated when converted, so 9.9 becomes 9.
    background->MoveTo({background->GetPosition().x, static_cast<int>(CurveAt(timeMs))});
}

void CSecondaryGUI::Open() {
    // From any other state, including closing, the panel starts or resumes sliding down from its
    // current position.
    if (slideState == kOpen)
        openTimeMs = 0;
    else
        slideState = kOpening;
}

void CSecondaryGUI::OnPointerMove(const hxSPoint& point) {
    if (background == nullptr)
        return;
    const hxSPoint at = background->GetPosition();
    // Treats the position as the background's centre; the hit box includes the left and top edges
    // but not the right and bottom ones.
    const int halfWidth = background->GetWidth() / 2, halfHeight = background->GetHeight() / 2;
    if (point.x >= at.x - halfWidth && point.x < at.x + halfWidth && point.y >= at.y - halfHeight &&
        point.y < at.y + halfHeight)
        Open();
}

void CSecondaryGUI::UpdateSlide(int elapsedMs) {
    switch (slideState) {
    // The first frame only snaps the background to its closed height.
    case kSlideStart:
        PlaceBackground(0.0f);
        slideState = kClosed;
        return;
    case kOpen:
        // Holds until kOpenHoldMs of frame time has built up; Open and a bonus credit reset the
        // timer.
        openTimeMs += elapsedMs;
        if (openTimeMs >= kOpenHoldMs)
            slideState = kClosing;
        return;
    case kOpening:
        // Example: a 16 ms frame moves the slide by 16 / 500 = 0.032, so a full slide takes about
        // 500 ms.
        slidePosition += static_cast<float>(elapsedMs) / kSlideMs;
        break;
    case kClosing:
        slidePosition -= static_cast<float>(elapsedMs) / kSlideMs;
        break;
    default:
        return;
    }
    slidePosition = std::clamp(slidePosition, 0.0f, 1.0f);
    // Slide position 0..1 maps to curve time 0..1000.
    PlaceBackground(slidePosition * 1000.0f);
    if (fadeElement != nullptr)
        fadeElement->SetBackingAlphaPercent(static_cast<int>(slidePosition * 0.8f * 100.0f));
    if (slidePosition <= 0.0f) {
        slideState = kClosed;
    } else if (slidePosition >= 1.0f) {
        slideState = kOpen;
        // Resetting here starts the full hold from the moment the panel is fully open.
        openTimeMs = 0;
    }
}

void CSecondaryGUI::Update(int elapsedMs) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows != nullptr &&
        (windows->FindWindowNamed(kScoreWindow) != nullptr || windows->HasPendingWindows()))
        return;
    hxIHOGMenu::Update(elapsedMs);
    // Finished effects are removed from the scene and dropped; running ones keep their order.
    scoreParticles.erase(std::remove_if(scoreParticles.begin(), scoreParticles.end(),
                                        [](const std::shared_ptr<hxIParticleSprite>& particle) {
                                            if (!particle->IsFinished())
                                                return false;
                                            particle->RemoveFromScene();
                                            return true;
                                        }),
                         scoreParticles.end());
    if (auto* text = dynamic_cast<hxCTextBox*>(FindByName(kTimeBonusName)))
        if (hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile())
            text->SetRawText(Format("%04d", settings->GetInt(keys::kTime) * 10));
}

int CSecondaryGUI::BonusItemNumber(const std::string& entityName) {
    const size_t dash = entityName.find('-');
    const std::string rest = dash == std::string::npos ? entityName : entityName.substr(dash + 1);
    const size_t item = rest.find("item");
    // "BNSL-item12" is cut to "item12" and gives 12; a name with no dash is searched whole, and
    // atoi gives 0 when no digits follow "item".
    return item == std::string::npos ? 0 : std::atoi(rest.c_str() + item + 4);
}

void CSecondaryGUI::ItemCollected(hxIEntity& entity) {
    // Refreshes first so the stored score, which the round's score window may have raised, is the
    // base for this credit.
    RefreshScore();
    const std::string entityName = NameOf(entity);
    // Bonus prefixes are tested before skill prefixes, so a name with both counts as a bonus item.
    if (entityName.find("BNS-") != std::string::npos || entityName.find("BNSL-") != std::string::npos) {
        const int number = BonusItemNumber(entityName);
        // A number outside the entries adds no count and draws no trail, but the bonus score,
        // effect and sound still happen.
        if (number >= 1 && static_cast<size_t>(number) <= bonusCounts.size())
            ++bonusCounts[static_cast<size_t>(number - 1)];
        if (hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile())
            settings->SetInt(keys::kBonusScore, settings->GetInt(keys::kBonusScore) + bonusScoreValue);
        StartScoreParticle(bonusScoreParticle, entity);
        if (number >= 1 && static_cast<size_t>(number) <= bonusItems.size())
            hxCCollectionTrailComponent::TrailTo(
                Format("gui2/bonusItem%d.lua", number),
                bonusItems[static_cast<size_t>(number - 1)].text->GetPosition(), entity);
        hxGuiPlaySound(Format("audio/sfx/bonusItem%d.ogg", number));
        if (slideState == kOpen)
            openTimeMs = 0;
    } else if (entityName.find("SKL-") != std::string::npos ||
               entityName.find("SKLL-") != std::string::npos) {
        // No points here: the skill game's Award credits the item when the game ends.
        OpenSkillGame(entity);
    } else {
        // Example: a score of 100 becomes 125 after an ordinary find.
        score += kFindListItemScore;
    }
    StoreSettings();
}

void CSecondaryGUI::StartScoreParticle(const std::string& file, hxIEntity& entity) {
    // Each call makes a new effect, kept in scoreParticles until it finishes, so several can run
    // at once.
    if (file.empty())
        return;
    std::shared_ptr<hxIParticleSprite> particle = CScoreEffect::Make(file);
    // Make returns none when effects are disabled or cannot be built.
    if (!particle)
        return;
    particle->SetPosition(PictureOf(entity));
    particle->AddToGuiScene();
    scoreParticles.push_back(std::move(particle));
}

void CSecondaryGUI::OpenSkillGame(hxIEntity& source) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    // The raw pointer is kept until Award clears it, so the entity must outlive the skill game.
    skillSource = &source;
    windows->OpenLayout(kSkillGameLayout, true, windows->GetRootWindow());
}

void CSecondaryGUI::Award(const CFlashingSkillPanel& panel) {
    // Opening first lets the player see the award's counts and trail.
    Open();
    const int item = panel.GetItemIndex();
    // Without a source there is no effect or trail; the count, sound and points are still
    // credited.
    if (skillSource != nullptr) {
        StartScoreParticle(panel.GetScoreParticle(), *skillSource);
        if (item >= 1 && static_cast<size_t>(item) <= skillItems.size())
            hxCCollectionTrailComponent::TrailTo(
                Format("gui2/skillItem%d.lua", item),
                skillItems[static_cast<size_t>(item - 1)].text->GetPosition(), *skillSource);
    }
    hxGuiPlaySound(Format("audio/sfx/skillItem%d.ogg", item));
    if (item >= 1 && static_cast<size_t>(item) <= skillCounts.size())
        ++skillCounts[static_cast<size_t>(item - 1)];
    if (hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile())
        settings->SetInt(keys::kSkillScore, settings->GetInt(keys::kSkillScore) + panel.GetScoreValue());
    // RefreshScore reads the stored score before StoreSettings writes it, so the save keeps any
    // newer stored value.
    RefreshScore();
    StoreSettings();
    RefreshCounts();
    skillSource = nullptr;
}
