/*
 * Lets a developer try animations, fonts and the store link by hand, through number keys read
 * every frame or a button's name.
 */
#include "editor/developer/DeveloperTests.h"

#include "economy/store/AppstoreHandler.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

bool Released(char digit) { return Input::KeyReleased(CharacterKey(digit)); }

// The first matching key wins, so one frame sends at most one command to each animator. Key 4
// undoes key 2.
void Drive(Animator& animator) {
    if (Released('1')) return animator.SetTrigger("setClick");
    if (Released('2')) return animator.SetBool("isHint", true);
    if (Released('3')) return animator.SetTrigger("setBounce");
    if (Released('4')) return animator.SetBool("isHint", false);
    if (Released('5')) return animator.Play("Idle");
}

}  // namespace

void TestAnimator::Update() {
    for (const Ref<Animator>& animator : testAnimators) {
        if (animator) Drive(*animator);
    }
}

void TestPerformance::Update() {
    // `at` throws if the list is shorter than the key needs.
    if (Released('1')) testLabel->font = test.at(0);
    if (Released('2')) testLabel->font = test.at(1);
}

void AppstoreTestScene::OnButtonClick(std::string_view buttonName) const {
    if (buttonName == "ViewApp") AppstoreHandler::Instance().openAppInStore(m_appID_Android);
}

}  // namespace hm
