// The page's side of the game, run before the game's own code: the per-user folder kept in the
// browser's storage, the back button as the game's back action, and sound once the player has
// touched the page (browsers keep it silent until then).
(function () {
  // SDL keeps the per-user folder (settings, event log) under this folder in a browser.
  var root = '/libsdl';
  var saving = false;
  var again = false;

  // Writes the folder to IndexedDB; a save asked for while one runs follows it.
  function save() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err) console.warn('saving the settings to browser storage failed: ' + err);
      if (again) {
        again = false;
        save();
      }
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    // The store writes a whole new file and renames it over the old one: each rename into the
    // folder is a finished write, so it goes to storage then.
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename.apply(FS, arguments);
      if (String(to).indexOf(root + '/') === 0) save();
    };
    addRunDependency('storage');
    FS.syncfs(true, function (err) {
      if (err) {
        if (Module.showError) Module.showError('noStorage', String(err));
        return;  // the game does not start: its progress could not be kept
      }
      removeRunDependency('storage');
    });
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) save();
  });
  window.addEventListener('pagehide', function () {
    if (Module.calledRun) save();
  });

  // One history entry stands for the game's back action: the back button takes it, the game
  // closes what is on top, and the next touch puts a new entry back. A back press with no entry
  // left leaves the page as usual.
  var armed = false;
  function arm() {
    if (armed) return;
    armed = true;
    history.pushState({ tenroomsBack: true }, '');
  }
  window.addEventListener('popstate', function () {
    if (!armed) return;
    armed = false;
    if (Module.calledRun) Module.ccall('tenrooms_web_back', null, [], []);
  });

  function onGesture() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    arm();
  }
  ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, onGesture, true);
  });
})();
