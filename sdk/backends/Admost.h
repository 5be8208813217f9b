#pragma once

#include "sdk/backends/Backend.h"

namespace OrvalleGames::Backends {

/// The text flags are "1" or "0".
struct AdmostSettings {
  std::string applicationIdAndroid;
  std::string isUserChild;
  bool isHuaweiApp = false;
  bool isApiHttps = true;
  std::string userConsent;
  std::string subjectToGDPR;
  std::string subjectToCCPA;
};

/// The second mediation SDK, of which only the remote configuration is used.
class IAdmost {
 public:
  virtual ~IAdmost() = default;

  /// Answers on a thread of the SDK's.
  virtual void Start(const AdmostSettings& settings, Done onDone) = 0;
  virtual void SetAdjustUserId(const std::string& id) = 0;

  // The fallback until the SDK has started, and for an unknown key. These throw for a value of another form.
  virtual bool GetBool(const std::string& key, bool fallback) const = 0;
  virtual int64_t GetLong(const std::string& key, int64_t fallback) const = 0;
  virtual double GetDouble(const std::string& key, double fallback) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
};

}  // namespace OrvalleGames::Backends
