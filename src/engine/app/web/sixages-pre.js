// Runs inside the game's module before main: the data directory lives in IndexedDB. Its folder is mounted
// and filled from IndexedDB before the game starts, and every flush the game asks for (a save, a preference)
// mirrors the folder back, one at a time; a flush asked for while one runs is run again after it, so the
// last change always lands. The page also flushes when it is hidden or closed.
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  var folder = "/sixages";
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("sixages-storage");
  FS.syncfs(true, function (error) {
    if (error) Module["printErr"]("sixages: cannot read the saved games from the browser's storage: " + error);
    removeRunDependency("sixages-storage");
  });
  var running = false;
  var again = false;
  var waiting = [];
  function flush() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) Module["printErr"]("sixages: cannot write the saved games to the browser's storage: " + error);
      if (again) {
        again = false;
        flush();
        return;
      }
      var done = waiting;
      waiting = [];
      done.forEach(function (resolve) { resolve(!error); });
    });
  }
  Module["sixagesFlushStorage"] = flush;
  // Resolves once everything written so far is in IndexedDB (true) or could not be (false).
  Module["sixagesStorageFlushed"] = function () {
    return new Promise(function (resolve) {
      waiting.push(resolve);
      flush();
    });
  };
});
