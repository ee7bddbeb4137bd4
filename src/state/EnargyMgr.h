#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Refills energy by the wall clock, so that time with the game closed counts.
class EnargyMgr : public Component {
public:
    static inline Ref<EnargyMgr> self;

    int MAX_NUM = 0;
    int REVECT_TIME = 0;  // seconds for one point
    int subTime = 0;      // seconds until the next point

    /// Spends energy. Answers false, and changes nothing, when there is too little.
    bool updateEnargy(int num);

    /// May go above the maximum.
    void AddEnargy(int num);

    /// "02:05"
    std::string getSubTime() const;

    void getEnargyData();
    static void saveEnargyData();
    void updateEnargyTime();

private:
    friend Registration<EnargyMgr>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;

    bool IsFull() const;
    void StartPeriod();

    float updateTm = 0;
    std::string startEnargyTime;
    bool beEnaryTime = false;  // the refill clock runs
};
