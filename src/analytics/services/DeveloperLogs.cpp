/*
 * Gives developer code short ways to write to the log and to upload a file by FTP. The colour and
 * Debug functions funnel into Write, which adds the context object's name when there is one.
 * Upload works separately and touches the log only if the transfer fails.
 */
#include "analytics/services/DeveloperLogs.h"

#include <filesystem>
#include <stdexcept>

#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Settings.h"

namespace hm {
namespace {

void Write(LogType type, std::string_view message, const GameObject* context) {
    Log::Write({type, std::string(message), context ? "at " + context->name : ""});
}

void WriteIn(std::string_view color, std::string_view message, const GameObject* context) {
    Write(LogType::Info, fmt::format("<color={}>{}</color>", color, message), context);
}

}  // namespace

void DebugColor::LogGreen(std::string_view message, const GameObject* context) { WriteIn("green", message, context); }
void DebugColor::LogBlue(std::string_view message, const GameObject* context) { WriteIn("blue", message, context); }
void DebugColor::LogPurple(std::string_view message, const GameObject* context) { WriteIn("purple", message, context); }

void Debug::Log(std::string_view message, const GameObject* context) { Write(LogType::Info, message, context); }
void Debug::LogWarning(std::string_view message, const GameObject* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const GameObject* context) { Write(LogType::Error, message, context); }
void Debug::DrawLine(Vec3 start, Vec3 end) {
    Log(fmt::format("Line ({}, {}) to ({}, {})", start.x, start.y, end.x, end.y));
}
// The second argument is an offset, not an end point: a ray from (1, 2) along (3, 0) is logged as
// ending at (4, 2).
void Debug::DrawRay(Vec3 start, Vec3 direction) { DrawLine(start, start + direction); }
void Debug::Break() { LogWarning("Break"); }

void Debug::Assert(bool condition) {
    if (!condition) throw std::logic_error("Assertion failed");
}

std::string QVLogSendToJandi::url() { return Settings::Get("QVLogSendToJandiUrl"); }

void FtpUploader::Upload(const std::string& filename, const std::string& server, const std::string& username,
                         const std::string& password, const std::string& initialPath) {
    // These characters would end or split the host part of the URL. A colon is allowed, so a port
    // can be given.
    if (server.empty() || server.find_first_of("/@?# ") != server.npos)
        throw std::invalid_argument("Malformed FTP server");
    std::string url = "ftp://" + server;
    // Only the file's own name is kept, and relative_path drops a leading slash. With "/builds"
    // and "logs/a b.txt" the path becomes /builds/a%20b.txt.
    for (const auto& segment : (initialPath / std::filesystem::path(filename).filename()).relative_path()) {
        url += "/" + Http::PercentEncode(segment.string());
    }
    // The callback copies url because it may run after this function has returned.
    Http::FtpUpload(url, username, password, Disk::Read(filename), [url](const HttpResponse& response) {
        if (!response.Ok()) Log::Warning("The upload to {} failed: {}", url, response.error);
    });
}

}  // namespace hm
