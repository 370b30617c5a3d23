// What the rest of the game calls of the main screens, until they are built. All of them are, for now.
