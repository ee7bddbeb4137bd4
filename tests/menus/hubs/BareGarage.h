#pragma once

/// A garage with nothing to look at, and the one model that stands for every role in it.
namespace BareGarage {

constexpr auto kModel = R"({"UiRole": {}})";

constexpr auto kGarage = R"({"children": [
    {
        "name": "Eye", "at": [20, 5, -13], "turn": [10, -57, 0], "Camera": {}, "UICamera": {},
        "CameraChange": {"cameraTF": ".", "leftRightTime": 0.3, "curTweenPath": [[20, 5, -13]]}
    },
    {
        "name": "Room",
        "PanelCarport": {"camerachange": "Eye", "tankCarport": "T_Tank", "planeCarport": "T_Plane"},
        "children": [{
            "each": [
                {"kind": "T_Tank", "names": ["A", "B", "C", "D", "E", "F"]},
                {"kind": "T_Plane", "names": ["A", "B", "C", "D", "E", "F", "G"]}
            ],
            "name": "$kind",
            "active": "=kind == 'T_Tank'",
            "CarportRoles": {"roleType": "$kind", "cameraTF": "Eye", "uiRoles": "$names", "rolesItem": "$names"},
            "children": [{"each": "$names", "name": "$it"}]
        }]
    }
]})";

}  // namespace BareGarage
