/*
 * Ties a load command to its executer: it registers on waking and reports back when its work is
 * done.
 */
#include "framework/startup/LoadCommand.h"

#include "engine/content/ContentCheck.h"
#include "framework/startup/InitialLoadCommandExecuter.h"

namespace Trevanik::CommandSystem {

void LoadCommandABS::Awake() { _initialLoadCommandExecuter->RegisterCommand(this); }

void LoadCommandABS::Complete() {
  // Set before the report, so an executer that reads PercentComplete() during the call sees a
  // finished command.
  _percentage = 1;
  _initialLoadCommandExecuter->OnCommandCompleted(this);
}

void LoadCommandABS::Validate(ContentCheck& check) const {
  check.Require(_initialLoadCommandExecuter, "_initialLoadCommandExecuter", "the executer to register with");
}

}  // namespace Trevanik::CommandSystem
