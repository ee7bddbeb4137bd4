#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace qix {

/// One pay item of the second SDK.
struct PayItem {
    int chargeId = 0;
    bool isMonthly = false;
    std::string displayName;
    std::string VxName;
    float VxPrice = 0;
    std::string miName;
    float miPrice = 0;
    std::string iosName;
    float iosPrice = 0;
};

/// The pay items that a scene lists, by charge id.
class QixPayConfig : public Component {
public:
    List<PayItem> VxPayItems;
    bool isMIPay = false;

    static inline std::map<int, PayItem> payIndexMaps;

    static Ref<QixPayConfig> getInstance();

    /// Null for an unknown id.
    static const PayItem* GetPayItem(int chargeId);

    /// The product names, of the monthly items or the others, or of all.
    List<std::string> getAllCharges(std::optional<bool> isMonth = std::nullopt) const;

private:
    void OnCreate() override;

    static inline Ref<QixPayConfig> Instance;
};

/// Hears how a purchase of the second SDK ended.
class QixPayCallback : public Component {
public:
    std::function<void(const std::string& goodsId)> OnSuccessEvt;
    std::function<void(const std::string& goodsId, const std::string& message)> OnFailEvt;

    void OnSuccess(const std::string& goodsId);
    void OnFail(const std::string& text);

private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

}  // namespace qix
