/*
 * Asks for a rating at one fixed level, and sorts the votes on the game's own stars by the
 * configured minimum.
 */
#include "game/ui/panels/Rating.h"

#include "engine/ui/Controls.h"
#include "sdk/services/rating/Pellam.h"

namespace Trevanik::Kestrum::UI {

using OrvalleGames::PellamModule::Pellam;

void CompletePellamRatingCommand::CommandStart() {
  // The index counts from 0, so 2 is the third level.
  constexpr int kThirdLevel = 2;
  if (_onLevelIndexRequested->RaiseEvent() != kThirdLevel) return CommandComplete();
  Pellam::RequestJudgement(Bind(this, &CompletePellamRatingCommand::CommandComplete));
}

void PellamRating::Vote(int value) {
  // Capped at the number of buttons: with five of them, a vote of 7 lights five stars.
  for (int i = 0; i < std::min(value, Count(buttonList)); ++i) {
    buttonList[i]->transform().Children().at(0)->object().SetActive(true);
  }
  value < Pellam::Config()->MinimumStarsRequired ? ThanksForReview() : OnWantToRate();
}

void PellamRating::DisableButtons() {
  for (const auto& star : buttonList) star->interactable = false;
}

void PellamRating::ThanksForReview() {
  likeOutGameTextGO->SetActive(false);
  thanksFeedBackTextGO->SetActive(true);
  noThanksButton->SetActive(false);
  After(Seconds(0.4f), this, &PellamRating::ExitVote);
}

}  // namespace Trevanik::Kestrum::UI
