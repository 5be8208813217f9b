#include "sdk/core/ModuleDebugger.h"

#include "sdk/core/Managers.h"

namespace OrvalleGames::Drimble {

void ModuleDebugger::Initialize(ModuleBase& module) {
  if (_initialized) return;
  _module = &module;
  MainThreadDispatcher::Instance()->Enqueue(BuildLater());
}

Routine ModuleDebugger::BuildLater() {
  constexpr float kDelaySeconds = 5;
  co_await RealSeconds(kDelaySeconds);
  if (_initialized || !PerRun<DebugPanel>().IsSetUp() || !_module->GetConfig()) co_return;
  InitializeRequiredParameters();
  InitializeOptionalParameters();
  _initialized = true;
}

void ModuleDebugger::InitializeRequiredParameters() {
  ModuleBase* module = _module;
  const ModuleConfig* config = module->GetConfig();
  const Getter enabled = [config] { return config->Enabled; };
  const Getter ready = [module] { return module->Ready(); };
  const Getter state = [module] { return std::string(NameOf(module->State().Get())); };
  const Getter logFlags = [config] { return config->logFlags.ToString(); };
  const Action initialize = [module] { module->Initialize(); };
  const Getter duration = [module] { return module->InitializationDuration(); };

  AddRequiredView("Enabled", enabled, {}, kFirst);
  AddRequiredView("Ready", ready, {}, kFirst + 1);
  AddRequiredView("State", state, {}, kFirst + 2);
  AddRequiredView("LogFlags", logFlags, {}, kFirst + 3);
  if (!config->AutoInitialize) AddRequiredButton("Initialize", initialize, kFirst + 4);
  AddRequiredView("InitializationDuration", duration, {}, kLastStandard);

  AddButton(_addOptionalContainer, "ExpandOptions", [this] { ExpandOptions(); });
  AddOptionalButton("CollapseOptions", [this] { CollapseOptions(); });
  CollapseOptions();
}

void ModuleDebugger::ExpandOptions() {
  PerRun<DebugPanel>().Show(OptionalContainer);
  PerRun<DebugPanel>().Hide(_addOptionalContainer);
}

void ModuleDebugger::CollapseOptions() {
  PerRun<DebugPanel>().Hide(OptionalContainer);
  PerRun<DebugPanel>().Show(_addOptionalContainer);
}

void ModuleDebugger::RefreshOptionalContainer() {
  if (!_initialized) return;
  OptionalContainer.options.resize(1);
  CollapseOptions();
  InitializeOptionalParameters();
}

void ModuleDebugger::AddRequiredView(std::string name, Getter getter, Setter setter, int sortPriority) {
  PerRun<DebugPanel>().Add(
      DebugOption::View(_module->TypeName(), std::move(name), std::move(getter), std::move(setter), sortPriority));
}

void ModuleDebugger::AddRequiredButton(std::string name, Action callback, int sortPriority) {
  PerRun<DebugPanel>().Add(
      DebugOption::Button(_module->TypeName(), std::move(name), std::move(callback), sortPriority));
}

void ModuleDebugger::AddOptionalView(std::string name, Getter getter, Setter setter, int sortPriority) {
  OptionalContainer.options.push_back(
      DebugOption::View(_module->TypeName(), std::move(name), std::move(getter), std::move(setter), sortPriority));
}

void ModuleDebugger::AddOptionalButton(std::string name, Action callback, int sortPriority) {
  AddButton(OptionalContainer, std::move(name), std::move(callback), sortPriority);
}

void ModuleDebugger::AddButton(DebugOptionContainer& container, std::string name, Action callback, int sortPriority) {
  container.options.push_back(
      DebugOption::Button(_module->TypeName(), std::move(name), std::move(callback), sortPriority));
}

}  // namespace OrvalleGames::Drimble
