#include "ui/hud/InGameUIOrientationVariable.h"

#include <fmt/core.h>
#include <algorithm>

#include "board/idle/AnimationController.h"
#include "board/spawn/SpawnStringEffect.h"
#include "economy/profile/PlayerDataManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Random.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetTweens.h"
#include "platform/widgets/controls/Slider.h"
#include "play/GameMain.h"
#include "play/boosters/ButtonBooster.h"
#include "ui/UIManager.h"
#include "ui/hud/CPanelGameUI.h"
#include "ui/hud/InGameUICollectBlock.h"
#include "ui/popups/level/GoalIcons.h"

namespace hm {
namespace {

constexpr float kOptionHiddenX = 73, kBoostersHiddenX = 320, kBoostersRestX = -320;

BoosterType BoosterBoughtBy(SpawnStringEffectType effect) {
    switch (effect) {
        case SpawnStringEffectType::SuccessBuyMagicHammer: return BoosterType::Hammer;
        case SpawnStringEffectType::SuccessBuyBoosterHVBomb: return BoosterType::HVBomb;
        case SpawnStringEffectType::SuccessBuyRainbow: return BoosterType::Rainbow;
        default: return BoosterType::NONE;
    }
}

}  // namespace

const GoalCounters::Entry* GoalCounters::Find(CollectBlockType type) const {
    const auto found = std::ranges::find(entries_, type, &Entry::first);
    return found == entries_.end() ? nullptr : &*found;
}

void GoalCounters::Set(CollectBlockType type, Ref<InGameUICollectBlock> counter) {
    const auto found = std::ranges::find(entries_, type, &Entry::first);
    (found == entries_.end() ? entries_.emplace_back() : *found) = {type, counter};
}

void InGameUIOrientationVariable::Start() {
    IsInit = true;
    for (const BoosterType type : PlayerDataManager::enableBoosterIndexes) AddBoosterButton(type);
    UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::AddBoosterButton(BoosterType type) {
    auto* button = Instantiate<ButtonBooster>("ButtonBooster", boosterRoot.get());
    if (!button) return;
    button->ForceStart(type);
    button->booster->ForceStart();
    button->booster->uiIndex = int(boosterUI.size());
    button->gameObject().SetActive(true);
    boosterUI.push_back(button->booster);
}

void InGameUIOrientationVariable::UpdateTextBoosterCount() {
    for (const Ref<Booster>& booster : boosterUI) booster->UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::Reset(std::span<const MapDataCollectBlock> collectBlocks,
                                        const std::array<int, 3>& starPoint, int gid) {
    TextLevel->text = fmt::format("Lv. {}", gid);
    for (std::size_t i = 0; i < starGauges.size(); ++i) {
        starGauges[i]->minValue = i == 0 ? 0 : float(starPoint[i - 1]);
        starGauges[i]->maxValue = float(starPoint[i]);
        starGauges[i]->SetValue(0);
    }

    ObjCollectParent->DestroyChildren();
    const auto made = std::ranges::count_if(collectBlocks, [this](const auto& goal) { return AddGoalCounter(goal); });
    if (made == 1 && orientationType == OrientationType::Landscape) ObjCollectParent->transform().SetLocalScale(1.5f);
    AnimationController::Instance().RegistGoalAnimation();
}

bool InGameUIOrientationVariable::AddGoalCounter(const MapDataCollectBlock& goal) {
    if (goal.blockType.empty() || goal.count <= 0 || CollectTemplate.empty()) return false;
    auto* counter = Instantiate<InGameUICollectBlock>(CollectTemplate, ObjCollectParent.get());
    if (const Sprite icon = GoalIcon(goal); counter && icon) {
        counter->SetData(goal.GetCollectBlockType(), goal.count, icon);
        dicCollectObjs.Set(goal.GetCollectBlockType(), counter);
    }
    return counter != nullptr;
}

void InGameUIOrientationVariable::UpdateStarPoint(int score) {
    int& stars = GameMain::main->StarPoint;
    for (std::size_t i = 0; i < starGauges.size(); ++i) {
        starGauges[i]->SetValue(float(score));
        if (float(score) >= starGauges[i]->maxValue) stars = std::max(stars, int(i) + 1);
    }
}

void InGameUIOrientationVariable::UpdateCollect(CollectBlockType collectBlockType, int count) {
    const GoalCounters::Entry* entry = dicCollectObjs.Find(collectBlockType);
    if (!entry || !entry->second) return;
    entry->second->UpdateTargetCount(count, 0);
    if (!gameObject().ActiveInHierarchy() || !enableCreateCollectEffect) return;

    enableCreateCollectEffect = false;
    StartRoutine(AllowCollectEffectSoon());
    FlashOnIcon(SpawnStringEffectType::BringDownUIEffectDecrease, entry->second->ImageTarget->gameObject());
}

Routine InGameUIOrientationVariable::AllowCollectEffectSoon() {
    co_await Seconds(0.1);
    SetEnableCreateCollectEffect();
}

Vec3 InGameUIOrientationVariable::GetCollectObjectPosition(CollectBlockType collectBlockType) const {
    if (const GoalCounters::Entry* entry = dicCollectObjs.Find(collectBlockType)) {
        return entry->second ? entry->second->ImageTarget->transform().Position() : Vec3(0);
    }
    return ObjCollectParent ? ObjCollectParent->transform().Position() : Vec3(0);
}

Vec3 InGameUIOrientationVariable::GetGameCameraPosition(const GameObject& obj) {
    return GameMain::main->UIGameCamera->WorldToWorldOf(*GameMain::main->GameEffectCamera, obj.transform().Position());
}

Vec3 InGameUIOrientationVariable::ToMainCamera(Vec3 point) {
    if (!Camera::Main() || !GameMain::main || !GameMain::main->UIGameCamera) return Vec3(0);
    return GameMain::main->UIGameCamera->WorldToWorldOf(*Camera::Main(), point);
}

Routine InGameUIOrientationVariable::BuyEffect(SpawnStringEffectType EffectType, Ref<GameObject>, int NumOfItem,
                                               ItemEarnedBy earnedBy, bool gameContinue, Vec3) {
    if (EffectType == SpawnStringEffectType::SuccessBuyMove) {
        GameMain::main->IncreaseMoveCount(NumOfItem);
        if (gameContinue) GameMain::main->DoGameContinue();
    } else {
        const BoosterType booster = BoosterBoughtBy(EffectType);
        if (booster != BoosterType::NONE)
            PlayerDataManager::Instance().IncreaseBoosterData(booster, NumOfItem, earnedBy);
        UpdateTextBoosterCount();
    }
    co_await NextFrame();
}

Routine InGameUIOrientationVariable::DoShake(BoosterType boosterType) {
    const int index = PlayerDataManager::GetBoosterUiIndexesFromBoosterType(boosterType);
    playedShakeBooster = true;
    if (index < 0) co_return;

    UIManager::Instance().shakeSelectedBooster = true;
    shakeBoosterImage = boosterUI.at(std::size_t(index))->gameObject().Find("Item");
    shakeBoosterOrgPosition = shakeBoosterImage->transform().Position();
    while (UIManager::Instance().shakeSelectedBooster) {
        Tweens::Shake(*shakeBoosterImage, 0.6f, 10);
        co_await Seconds(Random::Cosmetic().Range(1.8f, 2.6f));
    }
}

float InGameUIOrientationVariable::PutAside(RectTransform& rect, int axis, float hidden) {
    Vec2 position = rect.AnchoredPosition();
    const float rest = std::exchange(position[axis], hidden);
    rect.SetAnchoredPosition(position);
    return rest;
}

Tween InGameUIOrientationVariable::SlideIn(RectTransform& rect, int axis, float rest, Ease ease, float delay) {
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    const auto set = [&rect, axis](float value) { PutAside(rect, axis, std::round(value)); };
    return Tweens::Value(rect.gameObject(), get, set, rest, 0.6f).SetEase(ease).SetDelay(delay);
}

void InGameUIOrientationVariable::InitUITween() {
    if (TweenValueOption) tweenValueOptionStartX = PutAside(*TweenValueOption, kX, kOptionHiddenX);
    if (TweenValueBoosterButton) TweenValueBoosterButton->SetAnchoredX(kBoostersHiddenX);
    tweenValueBoosterButtonStartX = kBoostersRestX;
}

void InGameUIOrientationVariable::ShowUITween() {
    if (std::exchange(isShowUITween, true)) return;
    InitUITween();
    Tween& optionSlide = CPanelGameUI::Instance().optionButtonTweener;
    if (TweenValueOption && !optionSlide.IsPlaying()) {
        optionSlide = SlideIn(*TweenValueOption, kX, tweenValueOptionStartX, Ease::OutBack, 2.7f);
    }
    if (TweenValueBoosterButton) SlideIn(*TweenValueBoosterButton, kX, tweenValueBoosterButtonStartX, Ease::OutBack);
}

void InGameUIOrientationVariable::HideUITween() {
    constexpr float kSeconds = 0.4f;
    if (TweenValueOption) WidgetTweens::AnchoredMoveX(*TweenValueOption, kOptionHiddenX, kSeconds);
    if (TweenValueBoosterButton) WidgetTweens::AnchoredMoveX(*TweenValueBoosterButton, kBoostersHiddenX, kSeconds);
}

}  // namespace hm
