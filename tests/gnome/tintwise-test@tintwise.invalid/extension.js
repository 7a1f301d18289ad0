/* exported init */
// Only ever enabled in the private sessions of with-gnome.sh.
const Main = imports.ui.main;

class TestSession {
    enable() {
        global.context.unsafe_mode = true;
        // The shell's start-up ends in the overview.
        if (Main.layoutManager._startingUp) {
            this._startup = Main.layoutManager.connect('startup-complete',
                () => Main.overview.hide());
        } else {
            Main.overview.hide();
        }
    }

    disable() {
        if (this._startup)
            Main.layoutManager.disconnect(this._startup);
        this._startup = null;
    }
}

function init() {
    return new TestSession();
}
