#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
struct SceneLoad;

/// The boot loader: waits for the agreement, shows the comic once, loads the menus and opens the main menu.
class InitGame : public Component {
public:
    enum class LoadState { Done = -1, Waiting, Ready, Loading };

    Ref<Object> siGeAni;  // the comic
    Ref<Object> btnBack;  // skips it
    bool ShowAniAgain = false;
    Ref<Object> progress;
    Ref<Image> progaressIma;
    Ref<Text> ProgressText;
    Ref<Object> progressparticle;  // rides on the bar's tip, between these two
    Ref<Object> particle_load;
    Ref<Object> particle_end;

    LoadState loadState = LoadState::Waiting;

    void BtnBack();

private:
    void Start() override;
    void Update() override;

    void SetUpScene();
    void BeginLoad();
    void UpdateLoad();
    void EnterMenus();
    void ShowPercent();

    bool beCanClick = false;
    bool isInit = false;
    int comicBackTicket = 0;  // of the comic's skip on the back key's list, or 0
    float DisplayProgress = 0.05f;
    std::shared_ptr<const SceneLoad> SceneAsyncOperation;
};
