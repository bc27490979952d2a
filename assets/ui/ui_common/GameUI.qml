import Velmor

// The root of all screens, with the dialogs that are always there.
UIRoot {
    Node.controller: "GameUI"
    Node.also: ["CanvasScalerLandscape"]

    BroadcastMessageUI {}
    GiftCodeRewardsUI { id: giftcodeRewardsUI; visible: false }
    SystemNotiMessageUI {}

    // Below the overlays, so that loading, errors and the exit prompt stay usable during a tutorial.
    // The guide's marks lie below the tutorial's, which never shows at the same time.
    tutorials: [
        NewbieStepUI { id: newbieStepUI; visible: false },
        TutorialStepUI { id: tutorialStepUI; visible: false }
    ]

    // From back to front: an error must stay answerable while something is loading.
    overlays: [
        LoadingUI { id: loadingUI; visible: false },
        MessageActionUI { id: messageActionUI; visible: false },
        MessageActionUI { id: exitGameUI; visible: false; icon: "icon/exit" },
        MessageUI { id: serverErrorUI; visible: false; icon: "icon/warning" },
        MessageUI { id: netErrorUI; visible: false; icon: "icon/server" }
    ]
}
