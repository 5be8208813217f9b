/*
 * Fills a money holder and keeps the text for one currency current.
 */
#include "framework/currency/CurrencyComponents.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"

namespace Trevanik::Currency {

void CurrencyHolder::Setup(CurrencyTypeSO* currency, int amount) {
  currencyType = currency;
  value = amount;
}

void CurrencyUIController::OnEnable() { Listen(_onCurrencyChanged, &CurrencyUIController::OnCurrencyChanged); }

void CurrencyUIController::Start() {
  // The text would show no amount until the channel next speaks, so the opening one is asked for.
  OnCurrencyChanged(_currencyType, _onCurrencyValueRequested->RaiseEvent(_currencyType));
}

void CurrencyUIController::OnCurrencyChanged(CurrencyTypeSO* currency, int value) {
  // Compares pointers, so another asset with the same GUID is ignored.
  if (currency == _currencyType) _currencyText->text = Grouped(value);
}

}  // namespace Trevanik::Currency
