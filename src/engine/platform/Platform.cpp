/*
 * Brings the platform services up, steps them once a frame and takes them down again. Start opens
 * the data folder before the store, because the store's path is built from it.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Java.h"
#include "engine/platform/Store.h"

void Platform::Start(const std::string& dataFolder, const std::string& contentFolder) {
    Device::ReturnLargeBlocksWhenFreed();
    Files::SetAssetFolder(contentFolder + "/assets");
    Files::OpenDataFolder(dataFolder);
    Store::Open(Files::DataFolder() + "/store.db");
}

void Platform::BeginFrame(float realSeconds) {
    WallClock::Advance(realSeconds);
    Input::BeginFrame();
    Java::DeliverMessages();
}

void Platform::Stop() {
    Java::Reset();
    Input::Reset();
    // Closing the store commits what is still pending, so it comes before the data folder is
    // closed.
    Store::Close();
    Files::CloseDataFolder();
}
