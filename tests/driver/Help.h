#pragma once

#include <span>
#include <string>
#include <vector>

namespace Driving {

/// How one command is written, an example of it, and what it does, for `--help`, the docs and errors.
struct CommandForm {
  const char* name;
  const char* form;
  const char* example;
  const char* does;
};

std::span<const CommandForm> CommandForms();
/// "expected `FORM`" for a command, or the names of all commands when there is no such one.
std::string ExpectedForm(const std::string& name);
/// What keeps a command's words from fitting its form, such as a word too many; empty when they fit, and for a
/// command with no form.
std::string Misfit(const std::string& name, const std::vector<std::string>& words);
/// Every command, a line each, as `--help` ends.
std::string CommandList();

}  // namespace Driving
