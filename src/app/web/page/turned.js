// The game is played wide. Opened upright, its canvas is made upright and shows only the "turn me"
// cover, the game's time held still beneath it; and a canvas keeps the shape it was made in. So the
// first time such a page is turned wide, it starts again in the shape it is played in (from the app's
// cache, a fraction of a second): nothing had happened yet to lose.
(function () {
    "use strict";

    function turned() {
        const canvas = document.getElementById("canvas");
        if (!(canvas.height > canvas.width && innerWidth > innerHeight)) return;
        removeEventListener("resize", turned);
        location.reload();
    }
    addEventListener("resize", turned);
})();
