/*
 * Moves the cloud archive between Java and CloudArchive. An upload packs the settings file, with a
 * few tries, and hands its path to Java. For a download Java fetches the file, the handler
 * restores it and then notifies the server, whose reply settles the result given to the caller.
 * The upload and the download each hold one callback, so a new request replaces that of an
 * unfinished one.
 */
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"
#include "services/sdk/CloudArchive.h"
#include "services/sdk/LTarvel.h"

namespace {

constexpr const char* kUploadHandler = "OnUploadGameArchiveFileResult";
constexpr int kUploadTries = 3;
constexpr float kSecondsBetweenTries = 0.1f;

// Done means here only that the answer has both a path and a key; nothing has been restored yet.
// The checks run in order, so an answer lacking both gives NoPath (-100) and one lacking only the
// key gives NoKey (-101).
ArchiveCode CheckDownload(const ServerAnswer& answer) {
    if (!answer.IsObject()) {
        return ArchiveCode::NotAnObject;
    }
    if (answer.Text("path").empty()) {
        return ArchiveCode::NoPath;
    }
    return answer.Text("key").empty() ? ArchiveCode::NoKey : ArchiveCode::Done;
}

}  // namespace

void LTarvel::getGameArchive(const std::string& archiveType, TextCallback callback) {
    Request("getgameArchiveT", "OnGetGameArchiveResult", std::move(callback), archiveType);
}

void LTarvel::resetUserArchives(TextCallback callback) const {
    if (Branch::IsEditor()) {
        Tell(callback, "");
    } else if (mJavaClass) {
        mJavaClass.Call("resetgameArchiveT", LSDK_StringCallback::NameFor("resetUserArchives", std::move(callback)));
    }
}

void LTarvel::getArchiveStatus(int type, TextCallback callback) {
    Request("getArchiveStatusT", "OnGetArchiveStatusResult", std::move(callback), type);
}

std::string LTarvel::getGameArchivePath() const {
    return NeedsPhone("getGameArchivePath") ? "" : mJavaClass.Ask<std::string>("getGameArchivePath");
}

void LTarvel::uploadGameArchiveFile(int vipLevel, const std::string& /*binFilePath*/, TextCallback callback) {
    if (!NeedsPhone("uploadGameArchiveFile")) {
        // Kept before the coroutine starts, because both Java's answer and the final Pass look the
        // callback up under this name.
        slots.Keep(kUploadHandler, std::move(callback));
        Run(UploadArchive(vipLevel));
    }
}

Routine LTarvel::UploadArchive(int vipLevel) {
    // Only the packing is repeated. With three tries and a pause before the second and third, the
    // pauses add up to about 0.2 seconds. Once a file exists it goes to Java a single time.
    for (int attempt = 0; attempt < kUploadTries; ++attempt) {
        if (attempt > 0) {
            co_await Seconds(kSecondsBetweenTries);
        }
        const std::string file = CloudArchive(getGameArchivePath()).getUploadArchivePath();
        if (!file.empty()) {
            mJavaClass.Call("uploadGameArchiveFileT", file, vipLevel, std::string(kUploadHandler));
            co_return;
        }
    }
    // Reached when no try produced a file. Java was not called, so the waiting callback has to be
    // answered from here.
    Pass(kUploadHandler, "");
}

void LTarvel::downloadGameArchiveFile(const std::string& key, const std::string& binFilePath, StatusCallback callback) {
    if (NeedsPhone("downloadGameArchiveFile")) {
        return;
    }
    // The callback, the target path and the flag are set before the Java call, because the handler
    // depends on all three.
    downloadCallback = std::move(callback);
    mBinFilePath = binFilePath;
    isDownloading = true;
    mJavaClass.Call("downloadGameArchiveFileT", key, std::string("OnDownloadGameArchiveFileResult"));
}

void LTarvel::OnDownloadGameArchiveFileResult(const std::string& data) {
    // A repeated answer would undo all that has been played since the first.
    if (!std::exchange(isDownloading, false)) {
        LLog::w("Ignored a cloud archive that was not asked for");
        return;
    }
    const ServerAnswer answer(data);
    ArchiveCode code = CheckDownload(answer);
    if (code == ArchiveCode::Done) {
        // The settings path is asked for again here, while the binary path is the one kept from
        // the request.
        code = CloudArchive(getGameArchivePath()).Restore(answer.Text("path"), mBinFilePath);
    }
    // The callback is copied, so a download requested while the server is being notified cannot
    // receive this result. "sdk_code" tells only of the restore: if the server does not confirm,
    // the caller gets false together with code 1.
    const auto finish = [callback = downloadCallback, text = answer.With("sdk_code", static_cast<int>(code))](bool ok) {
        Tell(callback, ok, text);
    };
    if (code == ArchiveCode::Done) {
        // The server hears of the key only after a complete restore; a failed one goes straight
        // back to the caller.
        NotifyArchiveToServer(answer.Text("key"), finish);
    } else {
        finish(false);
    }
}

void LTarvel::NotifyArchiveToServer(const std::string& key, BoolCallback done) {
    const auto onAnswer = [done](const std::string& text) { Tell(done, ServerAnswer(text).Succeeded()); };
    Request("notifyGameArchiveFileT", "OnNotifyArchiveToServerResult", onAnswer, key);
}

void LTarvel::saveArchiveJson(const std::string& path) {
    // This import merges, whereas CloudArchive::Restore replaces.
    if (!Store::ImportXml(Files::Read(path).value_or(""), Store::Import::Merge)) {
        LLog::e(path + " is not a settings file");
    }
}
