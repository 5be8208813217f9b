#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// A progress display.
class ILoader {
 public:
  virtual ~ILoader() = default;
  /// 0 to 1.
  virtual void SetPercentage(float percentage) = 0;
};

}  // namespace Trevanik::TKUtility

namespace Trevanik::CommandSystem {

class ILoadCommand;
class InitialLoadCommandExecuter;

/// Runs load commands, and hears when each is done.
class ILoadCommandExecuter {
 public:
  virtual ~ILoadCommandExecuter() = default;
  virtual void OnCommandCompleted(ILoadCommand* loadCommand) = 0;
};

/// One step of start-up.
class ILoadCommand {
 public:
  virtual ~ILoadCommand() = default;

  /// 0 to 1.
  virtual float PercentComplete() const = 0;
  /// Lower orders run first.
  virtual int Order() const = 0;
  /// Must report completion exactly once, within this call or later.
  virtual void Execute(ILoadCommandExecuter& commandExecuter) = 0;
};

/// A load command that registers itself when it wakes. A subclass writes Execute and ends it with Complete().
class LoadCommandABS : public Component, public ILoadCommand {
 public:
  float PercentComplete() const override { return _percentage; }
  int Order() const override { return _order; }
  void Validate(ContentCheck& check) const override;

 protected:
  explicit LoadCommandABS(int defaultOrder) : _order(defaultOrder) {}

  void Awake() override;
  void Complete();

  float _percentage = 0;

 private:
  Handle<InitialLoadCommandExecuter> _initialLoadCommandExecuter;
  int _order;

  REFLECT(LoadCommandABS, Component, FIELDS(_initialLoadCommandExecuter, _order))
};

}  // namespace Trevanik::CommandSystem
