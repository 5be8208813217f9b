#pragma once

#include "game/ui/panels/PanelCommands.h"
#include "sdk/services/rating/RatingPrompts.h"

namespace Trevanik::Kestrum::UI {

/// After the third level, asks for a rating and holds the panel until that is answered.
class CompletePellamRatingCommand : public PanelCommand {
 public:
  void CommandStart() override;

 private:
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;

  REFLECT(CompletePellamRatingCommand, PanelCommand, FIELDS(_onLevelIndexRequested))
};

/// The game's own row of stars. Enough of them lead to the store; fewer get a thank-you, and end the asking.
class PellamRating : public OrvalleGames::PellamModule::RatingPromptBase {
 public:
  void Vote(int value);
  void DisableButtons();

 private:
  void ThanksForReview();
  void ExitVote() { OnDontAskMeAgain(); }

  Handle<SceneObject> likeOutGameTextGO, thanksFeedBackTextGO, noThanksButton;
  std::vector<Handle<Button>> buttonList;  ///< The first child of each is its lit star.

  REFLECT(PellamRating, RatingPromptBase, FIELDS(likeOutGameTextGO, thanksFeedBackTextGO, noThanksButton, buttonList),
          METHODS(Vote, DisableButtons))
};

}  // namespace Trevanik::Kestrum::UI
