// A talent icon's looks.
#include "game/screens/TalentIcon.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Modules::QX::PlayerTalents::UI {

namespace {

// Draws one talent icon with its rank mark and the lines to its neighbours. Awake hooks up the
// button, SetData stores which upgrade the icon stands for, and SetIconStatus and SetRank then
// colour it by progress; SetEmptyRank reduces it to a rank number instead. SetIconStatus and the
// line methods build on what SetData stored, and the lines are measured from the icons' positions,
// so they come after the icons are placed. The small helpers accept null, so a part that content
// leaves out is skipped.
void Show(Engine::Component* part, bool shown) {
  if (part != nullptr && part->GetGameObject() != nullptr) part->GetGameObject()->SetActive(shown);
}

void Tint(Engine::UI::Graphic* graphic, glm::vec4 color) {
  if (graphic != nullptr) graphic->SetColor(color);
}

void Sprite(Engine::UI::Image* image, const std::string& sprite) {
  if (image != nullptr) image->SetSprite(sprite);
}

// The rectangle is looked up on the part's game object, so a part of any component class will do.
Engine::UI::RectTransform* RectOf(const Engine::Component* part) {
  return part != nullptr && part->GetGameObject() != nullptr
             ? part->GetGameObject()->GetComponent<Engine::UI::RectTransform>()
             : nullptr;
}

}  // namespace

void TalentIcon::Awake() {
  Show(_upgradeArrow.Get(), false);
  _currentStatus = TalentButtonStatus::NotAvailable;
  if (Engine::UI::Button* button = _button.Get()) {
    // The fields are read at the moment of the click, so the callback gets the latest upgrade and
    // status. The lambda holds a bare this, which is why OnDestroy has to remove it.
    _listener = button->OnClick().AddListener([this] {
      if (TalentButtonClicked) TalentButtonClicked(_levelUpgrade, _currentStatus);
    });
  }
}

void TalentIcon::OnDestroy() {
  // Without this, a button that outlives the icon would call into a destroyed object.
  if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
  TalentButtonClicked = nullptr;
}

void TalentIcon::SetData(const PlayerHeroes::IconTemplate* iconTemplate, int iconIndex, const LevelUpgrade& entry) {
  // The template is copied, so the caller's need not stay alive. Null gives an empty template
  // rather than leaving the previous talent's sprites in place.
  _iconTemplate = iconTemplate != nullptr ? *iconTemplate : PlayerHeroes::IconTemplate{};
  _iconIndex = iconIndex;
  _levelUpgrade = entry;
  _levelUpgradeType = entry.Type;
  if (Engine::UI::Label* description = _description.Get()) {
    description->SetText(fmt::format("+{}", entry.StatsChange.GetMaxStatsChangeValue()));
  }
  // Asked only after the entry and its type are stored, so that the answer is about the new
  // upgrade and not the one before.
  const bool rank = IsRankTalent();
  SetRankMark(rank);
  Show(_lineToRankTalentImage.Get(), !rank);
  Show(_description.Get(), !rank);
  if (rank) {
    if (Engine::UI::Label* number = _rankNumberText.Get()) number->SetText(fmt::format("{}", entry.RankToUpgrade));
    Engine::UI::RectTransform* backRect = RectOf(_talentBack.Get());
    if (Engine::UI::RectTransform* at = _rankPosition.Get(); backRect != nullptr && at != nullptr) {
      // The anchored position is copied as it is, so the back lands on the marker only if both
      // share a parent and anchors.
      backRect->SetAnchoredPosition(at->GetAnchoredPosition());
    }
    if (Engine::UI::Image* back = _talentBack.Get()) back->SetType(Engine::UI::ImageType::Sliced);
  } else if (Engine::UI::Image* back = _talentBack.Get()) {
    back->SetType(Engine::UI::ImageType::Simple);
  }
}

void TalentIcon::SetRankMark(bool on) {
  Show(_rankBack.Get(), on);
  Show(_rankLine.Get(), on);
  Show(_backgroundShine.Get(), on);
  Show(_rankNumberText.Get(), on);
}

void TalentIcon::SetIconStatus(TalentButtonStatus status, bool isEnoughMoney) {
  // Kept for the click listener, which reports it along with the upgrade.
  _currentStatus = status;
  const bool owned = status == TalentButtonStatus::Activated;
  // Only an activated talent gets the chosen colour; one that is merely available is still drawn
  // as not chosen.
  const glm::vec4 color = owned ? _chosenColor : _notChosenColor;
  Tint(_description.Get(), color);
  Tint(_lineToTalentImage.Get(), color);
  Tint(_lineToRankTalentImage.Get(), color);
  // An available talent stays clickable even when money is short, and an activated one does too.
  // Money affects only the arrow's sprite below.
  if (Engine::UI::Button* button = _button.Get()) button->SetInteractable(status != TalentButtonStatus::NotAvailable);
  Show(_upgradeArrow.Get(), status == TalentButtonStatus::Available);
  if (status == TalentButtonStatus::Available) {
    Sprite(_upgradeArrow.Get(), isEnoughMoney ? _upgradeAvailable : _upgradeUnavailable);
  }
  const bool rank = IsRankTalent();
  if (owned) {
    Sprite(_talentBack.Get(), rank ? _rankTalentAvailable : _talentAvailable);
  } else {
    Sprite(_talentBack.Get(), rank ? _rankTalentUnavailable : _talentUnavailable);
  }
  // The icon and its back follow different tests. An available talent has the available icon on
  // the unavailable back, and the back changes only once it is activated.
  Sprite(_talentIcon.Get(),
         status == TalentButtonStatus::NotAvailable ? _iconTemplate.UnavailableIcon : _iconTemplate.AvailableIcon);
}

// Colours the rank parts alone and leaves the talent's own status as it is, so a rank can be
// reached while its talent is not yet activated.
void TalentIcon::SetRank(bool isAvailable) {
  const glm::vec4 color = isAvailable ? _chosenColor : _notChosenColor;
  Tint(_rankNumberText.Get(), color);
  Tint(_rankLine.Get(), color);
  Sprite(_rankBack.Get(), isAvailable ? _rankAvailable : _rankUnavailable);
  Sprite(_backgroundShine.Get(), isAvailable ? _rankAvaliableShine : _rankUnavaliableShine);
}

void TalentIcon::SetEmptyRank(int rank) {
  Show(_talentBack.Get(), false);
  Show(_lineToTalentImage.Get(), false);
  Show(_lineToRankTalentImage.Get(), false);
  Show(_talentIcon.Get(), false);
  Show(_description.Get(), false);
  Show(_upgradeArrow.Get(), false);
  // The rank's back, line and shine are not touched here, so SetRank still colours them for a rank
  // without a talent.
  Show(_rankNumberText.Get(), true);
  if (Engine::UI::Label* number = _rankNumberText.Get()) number->SetText(fmt::format("{}", rank));
}

void TalentIcon::SetTalentBackYOffset(float offset) {
  // Back and marker move together, so a rank talent's back stays on its marker, and a later
  // SetData that copies the marker keeps the shift. The offset adds to the current position:
  // calling twice with 10 moves them by 20.
  for (Engine::UI::RectTransform* rect : {RectOf(_talentBack.Get()), _rankPosition.Get()}) {
    if (rect != nullptr) rect->SetAnchoredPosition(rect->GetAnchoredPosition() + glm::vec2(0.0f, offset));
  }
}

void TalentIcon::UpdateTalentLine(const TalentIcon& next) {
  Engine::UI::RectTransform* line = RectOf(_lineToTalentImage.Get());
  Engine::UI::RectTransform* back = RectOf(_talentBack.Get());
  Engine::UI::RectTransform* nextRect = RectOf(&next);
  Engine::UI::RectTransform* own = RectOf(this);
  if (line == nullptr || back == nullptr || nextRect == nullptr || own == nullptr) return;
  // SetData moved a rank talent's back to the marker, so the line's start has to follow it there.
  if (IsRankTalent()) line->SetAnchoredPosition(back->GetAnchoredPosition());
  // Both icons hang under the same content root: the next one's position is in the same space
  // as this icon's own, so the back's place is lifted into it.
  const float backY = own->GetAnchoredPosition().y + back->GetAnchoredPosition().y;
  // Half the next icon's height takes the line to its top edge if the pivot is centred. With this
  // icon at y 100, its back at -20, and the next icon at 300 with height 100, backY is 80 and the
  // line is 300 + 50 - 80 = 270 long.
  const float height = nextRect->GetAnchoredPosition().y + nextRect->GetSizeDelta().y * 0.5f - backY;
  line->SetSizeDelta({line->GetSizeDelta().x, height});
}

void TalentIcon::UpdateRankTalentLine(const TalentIcon& nextRankTalent) {
  Engine::UI::RectTransform* line = RectOf(_lineToRankTalentImage.Get());
  Engine::UI::RectTransform* back = RectOf(_talentBack.Get());
  Engine::UI::RectTransform* target = nextRankTalent._rankPosition.Get();
  if (line == nullptr || back == nullptr || target == nullptr) return;
  // World positions are used for the direction because the two ends belong to different icons,
  // whose local coordinates have different origins.
  const glm::vec3 from = back->GetTransform()->GetPosition();
  const glm::vec3 to = target->GetTransform()->GetPosition();
  const glm::vec2 direction(to.x - from.x, to.y - from.y);
  // Signed angle from up to the direction, about the view axis.
  const float angle = std::atan2(-direction.x, direction.y);
  // The line is taken to point up when unrotated. A target straight above gives atan2(0, 1) = 0,
  // and one directly to the right gives atan2(-1, 0), a quarter turn clockwise.
  line->GetTransform()->SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
  line->SetSizeDelta({line->GetSizeDelta().x, target->GetTransform()->GetLocalPosition().x -
                                                  back->GetTransform()->GetLocalPosition().x});
}

void TalentIcon::TurnOffTalentLine() { Show(_lineToTalentImage.Get(), false); }

// SetData shows this line again for a plain talent, so it has to be turned off after SetData, not
// before.
void TalentIcon::TurnOffRankTalentLine() { Show(_lineToRankTalentImage.Get(), false); }

void TalentIcon::VisitFields(Engine::FieldVisitor& visitor) {
  CloneComponent::VisitFields(visitor);
  visitor.Field("_button", _button, Engine::Optional);
  visitor.Field("_upgradeArrow", _upgradeArrow, Engine::Optional);
  visitor.Field("_upgradeAvailable", _upgradeAvailable, Engine::Optional);
  visitor.Field("_upgradeUnavailable", _upgradeUnavailable, Engine::Optional);
  visitor.Field("_lineToTalentImage", _lineToTalentImage, Engine::Optional);
  visitor.Field("_talentBack", _talentBack, Engine::Optional);
  visitor.Field("_talentUnavailable", _talentUnavailable, Engine::Optional);
  visitor.Field("_talentAvailable", _talentAvailable, Engine::Optional);
  visitor.Field("_rankTalentUnavailable", _rankTalentUnavailable, Engine::Optional);
  visitor.Field("_rankTalentAvailable", _rankTalentAvailable, Engine::Optional);
  visitor.Field("_lineToRankTalentImage", _lineToRankTalentImage, Engine::Optional);
  visitor.Field("_talentIcon", _talentIcon, Engine::Optional);
  visitor.Field("_description", _description, Engine::Optional);
  visitor.Field("_rankPosition", _rankPosition, Engine::Optional);
  visitor.Field("_rankBack", _rankBack, Engine::Optional);
  visitor.Field("_rankAvailable", _rankAvailable, Engine::Optional);
  visitor.Field("_rankUnavailable", _rankUnavailable, Engine::Optional);
  visitor.Field("_rankNumberText", _rankNumberText, Engine::Optional);
  visitor.Field("_rankLine", _rankLine, Engine::Optional);
  visitor.Field("_backgroundShine", _backgroundShine, Engine::Optional);
  // The strings are the keys that stored values are found by, so they have to stay letter for
  // letter, this spelling included.
  visitor.Field("_rankAvaliableShine", _rankAvaliableShine, Engine::Optional);
  visitor.Field("_rankUnavaliableShine", _rankUnavaliableShine, Engine::Optional);
  visitor.Field("_chosenColor", _chosenColor, Engine::Optional);
  visitor.Field("_notChosenColor", _notChosenColor, Engine::Optional);
}

}  // namespace Modules::QX::PlayerTalents::UI
