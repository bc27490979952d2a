import Velmor

// A guild of the board that the player may ask to join; greyed while he has asked, when a tap withdraws the request.
GuildRow {
    Button {
        id: btnJoin
        Layout.minimumWidth: 170
        main: true

        Value { id: joinStatus }
    }
}
