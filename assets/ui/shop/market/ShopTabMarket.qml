import Velmor

// The equipment that other players sell: a kind, within it a type, and six listings a page.
Item {
    // The count on each type's badge.
    property list<Item> typeSummary: [tabType0.summary, tabType1.summary, tabType2.summary, tabType3.summary, tabType4.summary, tabType5.summary]

    Node.controller: "ShopTabMarket"
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.gap

            // The kinds of the realm, after all of them; the tab writes their names and counts.
            Dropdown {
                id: dropdownKind
                Layout.preferredWidth: 320
                options: [qsTr("All kinds"), "1", "2", "3", "4", "5", "6"]
            }
            // The server's order of types: helmet, armour, weapon, mount, gloves, boots.
            RowLayout {
                id: toggleGroup
                Node.toggleGroup: true
                Layout.fillWidth: true
                spacing: 6

                MarketTypeToggle { id: tabType0 }
                MarketTypeToggle { id: tabType1 }
                MarketTypeToggle { id: tabType2 }
                MarketTypeToggle { id: tabType3 }
                MarketTypeToggle { id: tabType4 }
                MarketTypeToggle { id: tabType5 }
            }
            Spacer {}
            RoundButton { id: buttonPrev; icon: "icon/chevron-left"; size: Theme.touch }
            Value { id: pageText; Layout.minimumWidth: 90; horizontalAlignment: Text.AlignHCenter; text: "--/--" }
            RoundButton { id: buttonNext; icon: "icon/chevron-right"; size: Theme.touch }
        }
        Table {
            id: m_tableView
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowHeight: 150

            Template { MarketItemRow {} }
            EmptyNote { id: objEmpty; parent: m_tableView; visible: false; text: qsTr("Nothing of this kind is for sale right now.") }
        }
    }
}
