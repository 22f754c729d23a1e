#pragma once

#include <string>

#include "frame/MonoSingleton.h"
#include "platform/net/Http.h"

namespace hm {

struct LogEntry;

/// The crash record; the field names are its JSON keys.
struct LogJson {
    std::string AppName;
    std::string AppVersion;
    std::string CCID;
    std::string Device;
    std::string DeviceUniqueKey;
    std::string ExceptionLog;
    std::string OS;
    std::string UID;
    std::string UserName;
};

/// Posts every exception in the log to the setting "postURL" (which ends with "/1/classes/CrashReport"), once and
/// without looking at the answer.
class LogReporterToParse final : public MonoSingleton<LogReporterToParse> {
public:
    /// The reporter, made on an object "LogReport" when there is none.
    static LogReporterToParse& instance();

    void SetUserInfo(std::string UID, std::string userName);
    void SetUserInfo_Guest(std::string CCID) { logJson.CCID = std::move(CCID); }
    void CreateObject() {}
    void SomethingReallyBadHappened() {}

protected:
    void Awake() override;

private:
    void CaptureLog(const LogEntry& entry);
    void SendDebugToServer() const;

    FieldList headers;
    LogJson logJson;
};

}  // namespace hm
