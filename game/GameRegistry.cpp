// Game classes become known to the prefab reader here.
