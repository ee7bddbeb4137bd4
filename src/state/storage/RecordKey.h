#pragma once

/// The stored keys that several screens share.
struct RecordKey {
    // Through SaveDataManager
    static constexpr const char* ResetDataDay = "SAVECURDAY";                        // int: the day of the year
    static constexpr const char* CurFixDisbreID = "CurFixDisbreID";                  // int: 0 or 1
    static constexpr const char* IsGetVideoGift = "ISGETVIDEOGIFT";                  // bool, cleared each day
    static constexpr const char* IsShowKillVideo = "SHOWKILLVIDEO";                  // bool
    static constexpr const char* IsFirstShowTransformVideo = "FIRSTTRANSFORMVIDEO";  // bool
    static constexpr const char* IsBuyXunKaiGift = "BUYXUNKAIGIFT";                  // bool
    static constexpr const char* IsCanClickJumpVideo = "ISCANCLICKJUMPVIDEO";        // int: movies played, up to 3

    // Scrambled ints
    static constexpr const char* VideoCount = "RECORDVIDEOCOUNT";  // followed by the name of a video position
    static constexpr const char* IsOpenMusic = "IsOpenMusic";      // 1 when the sound is OFF

    // Plain ints
    static constexpr const char* HasReadAgreement = "HasReadAgreement";
    static constexpr const char* HaveToggledAgreement = "HaveToggledAgreement";
    static constexpr const char* IsFirstChallengeBoss = "IsFirstChallengeBoss";
    static constexpr const char* IsSecondChallengeBoss = "IsSecondChallengeBoss";
    static constexpr const char* IsHaveChallengedFree = "IsHaveChallengedFree";
    static constexpr const char* VideoChallengeCount = "VideoChallengeCount";
    static constexpr const char* IsGetVideoChance = "isGetVideoChance";

    // Plain text
    static constexpr const char* IsTheSameDay = "IsTheSameDay";
};
