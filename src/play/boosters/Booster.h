#pragma once

#include "frame/BoosterType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>
#include <string_view>

namespace hm {

class Image;
class InGameUIBoosterUsingGuide;
class Text;

// Base of the components on booster buttons: the button's look, the player's count and the spending.
//
// It finds its parts among the children of its object: "Item" (Image), "bg", "Button_buy", "Button_number" with "Text"
// and "ImageYellow", and "Eff_Item_use" with "Check". Any of them may be missing.
class Booster : public Component {
public:
    using BoosterType = hm::BoosterType;

    virtual void Caching();
    void Start() override;
    // Sets the button up, once it has its parent.
    virtual void ForceStart();
    virtual void SetLockImage();
    void Update() override;
    virtual void UseBooster(bool isTutorial);
    virtual void CancelBooster();
    virtual void UpdateTextBoosterCount();
    virtual void UpdatTextBoosterCountZero();

    // Whether the booster may be used now. With none left it opens the shop.
    bool CheckEnableBooster(bool isTutorial);
    bool CheckEnableBoosterForPreBooster(bool isTutorial);
    bool IsLocked() const { return false; }
    void SetUiIndex(int index) { uiIndex = index; }
    void OrientationChange(int orientation);
    int Count() const;  // how many the player holds

    BoosterType boosterType = BoosterType::Hammer;
    bool onSelect = false;  // aiming, or chosen for the level start
    int uiIndex = 0;
    Ref<InGameUIBoosterUsingGuide> guide;
    std::string selectFail = "Eff_Itemuse_fail";  // the template of the miss mark

protected:
    static void Show(const Ref<GameObject>& part, bool shown);
    template <class T>
    T* Part(std::string_view path) const {
        const GameObject* part = gameObject().Find(path);
        return part ? part->Get<T>() : nullptr;
    }
    void SetImage();
    std::string_view GetItemSprite() const;
    void CompleteUseBooster();
    void EffectSelectFail(GameObject& target) const;

    Ref<Text> TextBoosterCount;
    Ref<Image> itemImage;
    Ref<GameObject> buttonBuy, buttonNumberObj, buttonAdObj, selectEffect, CenterPosition;
    bool mIsTutorial = false;

private:
    void FindGuide();
    void FitSelectEffect();
    void CompleteUseItem();
    bool IsOnGameDisplay() const;
};

}  // namespace hm
