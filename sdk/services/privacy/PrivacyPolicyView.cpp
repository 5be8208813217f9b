#include "sdk/services/privacy/PrivacyPolicyView.h"

#include "engine/markdown/Markdown.h"
#include "engine/ui/Widgets.h"

namespace OrvalleGames::PrivacyPolicyPopup {

void PrivacyPolicyView::Show(std::string title, std::string markdown) {
  _title->text = std::move(title);
  _markdownRenderer->SetSource(std::move(markdown));
}

void PrivacyPolicyView::Awake() { ListenForLife(_closeButton->onClick, &PrivacyPolicyView::Close); }

void PrivacyPolicyView::Close() {
  Unlisten(_closeButton->onClick, &PrivacyPolicyView::Close);
  _animator->SetTrigger("close");
}

}  // namespace OrvalleGames::PrivacyPolicyPopup
