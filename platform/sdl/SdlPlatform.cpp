// SDL backend (filled in by the platform work).
