// The page's side of the web platform (plataforma.cpp is the program's):
// the canvas the program's picture is copied to, as large as the window
// allows; the browser's keys, a paste, the pointer, and on touch devices a
// bar of keys and the on-screen keyboard, handed to the program, which
// sleeps until one arrives or its next due time; the beep through Web
// Audio; the screen's rows as text for find, copy and screen readers; the
// lesson kept, shared, opened and saved (lecciones.js); the closing lines,
// and a failure with what to do about it, shown on the page. The index
// page uses it only to keep the site for offline use.
'use strict';

const Pagina = (() => {
  const $ = (id) => document.getElementById(id);

  // The site for offline use: a service worker (sw.js) keeps its files
  // once a page of it was seen. It is registered once the page is idle,
  // so that it never competes with the program's own files. A new version
  // of the site takes over as soon as its files are all in: a page still
  // showing the old one is reloaded, not restarted in place, when the user
  // starts its program again, so old and new files never mix.
  let nuevaVersion = false;
  let registrado = false;
  function sitio() {
    if (registrado || !('serviceWorker' in navigator) || location.protocol === 'file:') return;
    registrado = true;
    const habia = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (habia) nuevaVersion = true;
    });
    enReposo(() => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }

  function enReposo(f) {
    if (typeof requestIdleCallback === 'function') requestIdleCallback(f, {timeout: 1000});
    else setTimeout(f, 50);
  }

  // Sound: one context for the page, made when the page is idle after the
  // first key or touch (making it takes tens of milliseconds, which the
  // key's own frame must not wait for; browsers let it sound once the page
  // had one). A tone asked for waits for the next frame, and only the
  // last of those asked for meanwhile sounds: one tone a frame, however
  // many refusals a burst of input makes.
  let audio = null;
  let audioPedido = false;
  let tonoPendiente = null;
  let tonoFrame = 0;
  function creaAudio() {
    if (audio === null && typeof AudioContext === 'function') audio = new AudioContext();
    if (tonoPendiente !== null && tonoFrame === 0) tonoFrame = requestAnimationFrame(suena);
  }
  function despiertaAudio() {
    if (audio !== null) {
      if (audio.state === 'suspended') audio.resume();
    } else if (!audioPedido) {
      audioPedido = true;
      enReposo(creaAudio);
    }
  }
  function tono(hz, ms) {
    if (document.hidden) return;
    tonoPendiente = [hz, ms];
    if (tonoFrame === 0) tonoFrame = requestAnimationFrame(suena);
  }
  function suena() {
    tonoFrame = 0;
    if (audio === null || tonoPendiente === null) return;  // it sounds once there is a context
    const [hz, ms] = tonoPendiente;
    tonoPendiente = null;
    const osc = audio.createOscillator();
    const volumen = audio.createGain();
    osc.type = 'square';
    osc.frequency.value = hz;
    volumen.gain.value = 0.05;
    osc.connect(volumen).connect(audio.destination);
    const t = audio.currentTime;
    osc.start(t);
    osc.stop(t + ms / 1000);
  }
  function callaTono() {
    if (tonoFrame !== 0) cancelAnimationFrame(tonoFrame);
    tonoFrame = 0;
    tonoPendiente = null;
  }

  // The wheel: pixels a notch, and pixels of each unit a turn may come in
  // (WheelEvent.deltaMode: pixels, lines, pages); at most this many notches
  // are handed over at once.
  const PIXELES_POR_MUESCA = 100;
  const PIXELES_POR_UNIDAD = [1, PIXELES_POR_MUESCA / 3, (PIXELES_POR_MUESCA * 25) / 3];
  const MAX_MUESCAS = 10000;

  // Characters of a paste handed over in one task: the screen shows how a
  // long paste goes, and the page stays responsive meanwhile.
  const TROZO_PEGADO = 256;

  // How long what the page says of its buttons stays.
  const PIE_MS = 8000;

  // A whole step of the screen is used when it fills at least this much of
  // the largest size that fits; below that the screen takes that size,
  // its pixels scaled to the nearest device pixel.
  const LLENO_POR_PASOS = 0.9;

  // The bar of keys for touch devices: a label, the key's browser name
  // (or the modifier it holds for the next key), what a screen reader
  // says. Alt, Shift and Ctrl with the keys here and the letters give
  // every key and combination the programs take.
  const BARRA = [
    ['Esc', 'Escape'], ['Tab', 'Tab'], ['Intro', 'Enter'],
    ['Alt', 4], ['Mayús', 1], ['Ctrl', 2],
    ['F1', 'F1'], ['F2', 'F2'], ['F3', 'F3'], ['F4', 'F4'], ['F5', 'F5'],
    ['F6', 'F6'], ['F7', 'F7'], ['F8', 'F8'], ['F9', 'F9'], ['F10', 'F10'],
    ['←', 'ArrowLeft', 'Flecha izquierda'], ['↑', 'ArrowUp', 'Flecha arriba'],
    ['↓', 'ArrowDown', 'Flecha abajo'], ['→', 'ArrowRight', 'Flecha derecha'],
    ['Inicio', 'Home'], ['Fin', 'End'], ['RePág', 'PageUp'], ['AvPág', 'PageDown'],
    ['Supr', 'Delete'], ['⌫', 'Backspace', 'Retroceso'],
    ['⌨', null, 'Teclado en pantalla'],
  ];

  let actual = null;  // the running program's side of the page
  let estado = () => null;

  function arranca(Programa) {
    const nombre = document.title;
    const lienzo = $('pantalla');
    const ctx = lienzo.getContext('2d');
    const app = $('programa');
    const zona = $('zona');
    const marco = $('marco');
    const cursor = $('cursor');
    const carga = $('carga');
    const barra = $('barra');
    const teclado = $('teclado');
    const anuncio = $('anuncio');
    const final = $('final');
    const aviso = $('aviso');
    const orden = $('orden');
    const otra = $('otra');
    const recarga = $('recarga');
    const estadoPie = $('estado');
    const filas = [];
    for (let y = 1; y <= 25; ++y) {
      const fila = document.createElement('div');
      $('texto').appendChild(fila);
      filas.push(fila);
    }

    // Modifiers the bar holds for the next key (bits as web_tecla takes
    // them), and their buttons.
    let fijos = 0;
    const botonesFijos = [];
    let botonTeclado = null;
    for (const [rotulo, que, dicho] of BARRA) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = rotulo;
      if (dicho) b.setAttribute('aria-label', dicho);
      if (typeof que === 'number' || que === null) b.setAttribute('aria-pressed', 'false');
      // The focus stays where it was: on the screen, or in the on-screen
      // keyboard, which would close.
      b.addEventListener('pointerdown', (e) => e.preventDefault());
      b.addEventListener('mousedown', (e) => e.preventDefault());
      if (typeof que === 'number') {
        botonesFijos.push([b, que]);
        b.addEventListener('click', () => {
          fijos ^= que;
          pintaFijos();
        });
      } else if (que === null) {
        botonTeclado = b;
        b.addEventListener('click', () => {
          if (document.activeElement === teclado) lienzo.focus();
          else teclado.focus();
        });
      } else {
        b.addEventListener('click', () => {
          if (actual !== null) actual.envia(que, que, 0);
        });
      }
      barra.appendChild(b);
    }
    function pintaFijos() {
      for (const [b, bit] of botonesFijos) b.setAttribute('aria-pressed', String((fijos & bit) !== 0));
    }
    // The modifiers held for this key, which the bar then lets go.
    function tomaFijos() {
      const m = fijos;
      if (m !== 0) {
        fijos = 0;
        pintaFijos();
      }
      return m;
    }
    // The buttons of step by step and of the lesson send their keys (Ctrl
    // with them where they say so), the focus left where it was.
    for (const b of document.querySelectorAll('#pasos button, #leccion button')) {
      b.addEventListener('pointerdown', (e) => e.preventDefault());
      b.addEventListener('mousedown', (e) => e.preventDefault());
      if (!b.dataset.tecla) continue;
      b.addEventListener('click', () => {
        if (actual !== null) {
          actual.envia(b.dataset.tecla, b.dataset.codigo || b.dataset.tecla, 'ctrl' in b.dataset ? 2 : 0);
        }
      });
    }

    // The lesson as the program last kept it, and the one the address
    // holds since "Compartir" put it there: the address loses it once the
    // lesson is another.
    let sesion = null;
    let compartida = null;
    let dichoAlmacen = false;
    let callaPie = 0;
    function dice(texto) {
      estadoPie.textContent = texto;
      clearTimeout(callaPie);
      if (texto !== '') callaPie = setTimeout(() => dice(''), PIE_MS);
    }
    $('compartir').addEventListener('click', async () => {
      const texto = sesion;
      if (texto === null) {
        dice('La lección está vacía: no hay nada que compartir.');
        return;
      }
      dice(await Lecciones.comparte(texto));
      if (Lecciones.hayEnlace()) compartida = texto;
    });
    // A link typed into the address of the page already open: the page
    // opens with it, as any link.
    window.addEventListener('hashchange', () => {
      if (Lecciones.hayEnlace()) location.reload();
    });
    teclado.addEventListener('focus', () => botonTeclado.setAttribute('aria-pressed', 'true'));
    teclado.addEventListener('blur', () => botonTeclado.setAttribute('aria-pressed', 'false'));

    // Touch devices show the bar, beside the screen or under it, wherever
    // it leaves the screen larger.
    const tactil = matchMedia('(any-pointer: coarse)');
    const pie = $('pie');
    function disposicion() {
      app.classList.toggle('tactil', tactil.matches);
      // On a touch device the row under the screen goes into the bar, which
      // has room to spare; elsewhere it stays under the screen.
      if (tactil.matches) barra.appendChild(pie);
      else $('columna').appendChild(pie);
      if (!tactil.matches) return;
      app.classList.remove('lado');
      const abajo = tamano(zona.clientWidth, zona.clientHeight);
      app.classList.add('lado');
      const lado = tamano(zona.clientWidth, zona.clientHeight);
      if (abajo > lado) app.classList.remove('lado');
    }
    tactil.addEventListener('change', () => {
      disposicion();
      escala();
    });

    // The screen's scale for a room of w x h CSS pixels: device pixels per
    // pixel of the screen's 640 x 400.
    function tamano(w, h) {
      const dpr = window.devicePixelRatio || 1;
      const cabe = Math.min((w * dpr) / 640, (h * dpr) / 400);
      const pasos = Math.floor(cabe);
      return Math.max(1, pasos >= 1 && pasos >= LLENO_POR_PASOS * cabe ? pasos : cabe);
    }

    // The screen as large as its room allows (never below one step: a
    // smaller room scrolls), centred, on whole device pixels, so that the
    // browser scales it to the nearest pixel and never blurs it. The
    // browser's zoom shrinks the CSS pixel, so the screen stays as large.
    function escala() {
      const dpr = window.devicePixelRatio || 1;
      const r = zona.getBoundingClientRect();
      const paso = tamano(zona.clientWidth, zona.clientHeight);
      const w = Math.floor(640 * paso), h = Math.floor(400 * paso);
      const en = (desde, sobra) => (Math.round(desde * dpr + Math.max(0, sobra) / 2) - desde * dpr) / dpr;
      marco.style.left = en(r.left, zona.clientWidth * dpr - w) + 'px';
      // Under the screen, the bar stays right below it.
      const arriba = app.classList.contains('tactil') && !app.classList.contains('lado');
      marco.style.top = en(r.top, arriba ? 0 : zona.clientHeight * dpr - h) + 'px';
      marco.style.width = w / dpr + 'px';
      marco.style.height = h / dpr + 'px';
      marco.style.visibility = 'visible';
    }
    const cambia = () => {
      disposicion();
      escala();
    };
    window.addEventListener('resize', cambia);
    new ResizeObserver(escala).observe(zona);
    cambia();

    // One life of the program.
    function vida() {
      const v = {
        modulo: null,
        celdasPtr: 0,
        viva: true,
        // Input handed over and taken: the program has caught up when it
        // sleeps with both equal and nothing of a paste left.
        recibidos: 0,
        atendidos: 0,
        dormido: false,
        despertar: null,
        temporizador: 0,
        raton: {x: 0, y: 0, botones: 0},  // as last handed over
        rueda: 0,  // pixels of the wheel turned towards the next notch (negative: up)
        pegado: [],  // characters of a paste still to hand over
        pintada: false,
      };

      function despierta() {
        v.recibidos++;
        if (v.despertar !== null) v.despertar();
      }

      // Hands a key to the program by its browser names; true when it is
      // one of the program's keys.
      function envia(key, code, mods) {
        if (!v.viva || v.modulo === null) return false;
        const m = v.modulo;
        const buzon = m._web_buzon();
        m.stringToUTF8(key, buzon, 64);
        m.stringToUTF8(code, buzon + 64, 64);
        if (m._web_tecla(buzon, buzon + 64, mods | tomaFijos()) === 0) return false;
        despiertaAudio();
        despierta();
        return true;
      }
      v.envia = envia;

      // A character typed without a key of its own (the on-screen
      // keyboard, a paste): a line break is Enter, a tab is Tab, as a
      // terminal takes them.
      function escribe(c) {
        if (c === '\n') return envia('Enter', 'Enter', 0);
        if (c === '\t') return envia('Tab', 'Tab', 0);
        if (c < ' ') return false;
        return envia(c, '', 0);
      }

      function modificadores(e) {
        return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
            (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
      }

      // Keys go to the program while the screen, the on-screen keyboard or
      // nothing in particular has the focus; a link or a button keeps its
      // own.
      function tecla(e) {
        if (e.isComposing) return;
        const t = e.target;
        if (t !== lienzo && t !== teclado && t !== document.body && t !== document.documentElement) return;
        if (envia(e.key, e.code, modificadores(e))) {
          e.preventDefault();
        } else if (e.key === 'Alt') {
          e.preventDefault();  // a menu of the browser's would take the focus
        }
      }

      // The on-screen keyboard types into a hidden text area: what it
      // types (a whole word, for keyboards that compose one) goes to the
      // program, and the area is emptied again.
      function tecleado(e) {
        if (e.isComposing) return;
        const texto = teclado.value;
        teclado.value = '';
        for (const c of texto.replace(/\r\n?/g, '\n')) escribe(c);
      }
      function antesDeTeclear(e) {
        if (e.inputType === 'deleteContentBackward' && teclado.value === '') {
          e.preventDefault();
          envia('Backspace', 'Backspace', 0);
        } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
          e.preventDefault();
          envia('Enter', 'Enter', 0);
        }
      }

      // A paste is typed into the program as the terminal takes one: each
      // character a key, a piece at a time.
      function pega(e) {
        const texto = e.clipboardData && e.clipboardData.getData('text/plain');
        if (!v.viva || v.modulo === null || !texto) return;
        e.preventDefault();
        v.pegado.push(...texto.replace(/\r\n?/g, '\n'));
        if (v.dormido) pegaTrozoado();
      }
      function pegaTrozoado() {
        let tomado = false;
        for (const c of v.pegado.splice(0, TROZO_PEGADO)) tomado = escribe(c) || tomado;
        if (!tomado && v.pegado.length > 0) setTimeout(pegaTrozoado, 0);
      }

      // The cell under the pointer, kept within the screen.
      function celda(e) {
        const r = lienzo.getBoundingClientRect();
        return {
          x: Math.min(80, Math.max(1, Math.floor(((e.clientX - r.left) * 80) / r.width) + 1)),
          y: Math.min(25, Math.max(1, Math.floor(((e.clientY - r.top) * 25) / r.height) + 1)),
        };
      }

      function manda(x, y, botones) {
        const r = v.raton;
        if (x === r.x && y === r.y && botones === r.botones) return;
        v.raton = {x, y, botones};
        v.modulo._web_raton(x, y, botones);
        despierta();
      }

      // The cell under the pointer and the buttons held; a touch is the
      // left button.
      function raton(e) {
        if (!v.viva || v.modulo === null) return;
        const {x, y} = celda(e);
        manda(x, y, e.buttons & 3);
      }

      // The page lost the pointer or the focus (another tab, another
      // window, a capture taken away) with a button held: the button is let
      // go where the pointer was, since its release will never come.
      function suelta() {
        if (!v.viva || v.modulo === null || v.raton.botones === 0) return;
        manda(v.raton.x, v.raton.y, 0);
      }
      function visible() {
        if (!document.hidden) return;
        suelta();
        callaTono();
      }

      // The wheel over the screen turns in whole notches, handed over at the
      // pointer's cell with the buttons held. Browsers measure a turn in
      // pixels (about 100 for a mouse's notch), lines (3 for a notch) or
      // pages (the 25 rows of the screen, 3 rows a notch); a trackpad's
      // small steps add up until they make a notch, and what is left over
      // counts towards the next one in the same direction. Ctrl with the
      // wheel (and a pinch) stays the browser's zoom.
      function rueda(e) {
        if (!v.viva || v.modulo === null || e.ctrlKey) return;
        e.preventDefault();
        const dy = e.deltaY * PIXELES_POR_UNIDAD[e.deltaMode];
        if (!Number.isFinite(dy) || dy === 0) return;
        if (Math.sign(dy) !== Math.sign(v.rueda)) v.rueda = 0;
        v.rueda += dy;
        let muescas = Math.trunc(v.rueda / PIXELES_POR_MUESCA);
        if (muescas === 0) return;
        if (Math.abs(muescas) > MAX_MUESCAS) {
          muescas = Math.sign(muescas) * MAX_MUESCAS;
          v.rueda = 0;
        } else {
          v.rueda -= muescas * PIXELES_POR_MUESCA;
        }
        const {x, y} = celda(e);
        const botones = e.buttons & 3;
        v.raton = {x, y, botones};
        v.modulo._web_rueda(x, y, botones, muescas);
        despierta();
      }

      function pulsa(e) {
        despiertaAudio();
        if (document.activeElement !== teclado) lienzo.focus();
        // A drag that leaves the canvas goes on until the button is let go.
        lienzo.setPointerCapture(e.pointerId);
        e.preventDefault();
        raton(e);
      }

      const sinMenu = (e) => e.preventDefault();
      const escuchas = [
        [window, 'keydown', tecla],
        [window, 'paste', pega],
        [window, 'blur', suelta],
        [document, 'visibilitychange', visible],
        [teclado, 'input', tecleado],
        [teclado, 'compositionend', tecleado],
        [teclado, 'beforeinput', antesDeTeclear],
        [lienzo, 'pointerdown', pulsa],
        [lienzo, 'pointermove', raton],
        [lienzo, 'pointerup', raton],
        [lienzo, 'pointercancel', raton],
        [lienzo, 'lostpointercapture', suelta],
        [lienzo, 'contextmenu', sinMenu],
        [lienzo, 'wheel', rueda],
      ];
      // Not passive: the wheel over the screen must not scroll the page.
      for (const [donde, que, quien] of escuchas) {
        donde.addEventListener(que, quien, {passive: false});
      }

      function acaba() {
        v.viva = false;
        for (const [donde, que, quien] of escuchas) donde.removeEventListener(que, quien);
        if (v.despertar !== null) {
          clearTimeout(v.temporizador);
          v.despertar = null;
        }
        v.pegado = [];
      }
      function otraVez(...a) {
        acaba();
        termina(...a);
      }
      v.otraVez = otraVez;

      // What the program calls (see plataforma.cpp).
      const pagina = {
        fuente: null,
        // What the page hands over, until the program copies it.
        entregado: {nombre: '', bytes: new Uint8Array(0), error: ''},
        leccionInicial: null,
        inicio() {
          const r = pagina.leccionInicial;
          pagina.leccionInicial = null;
          if (r === null) return 0;
          pagina.entregado = r;
          return 1;
        },
        guardaSesion(texto) {
          sesion = texto;
          if (compartida !== null && texto !== compartida) {
            compartida = null;
            Lecciones.quitaDeLaDireccion();
          }
          const error = Lecciones.guarda(nombre, texto);
          if (error === '') return 1;
          if (!dichoAlmacen) {
            dichoAlmacen = true;
            dice('La lección no se guarda en este navegador (' + error + '): se perderá al cerrar la página.');
          }
          pagina.entregado = {nombre: '', bytes: new Uint8Array(0), error};
          return 0;
        },
        async elige(limite) {
          const r = await Lecciones.elige(limite);
          if (r === null) return 0;
          pagina.entregado = r;
          return 1;
        },
        ofrece: Lecciones.ofrece,
        ofrecePantalla(nombreArchivo) {
          Lecciones.ofreceLienzo(lienzo, nombreArchivo);
        },
        conecta(modulo, celdasPtr) {
          v.modulo = modulo;
          v.celdasPtr = celdasPtr;
        },
        pinta(px, x, y, w, h) {
          ctx.putImageData(new ImageData(px, 640, 400), 0, 0, x, y, w, h);
          if (!v.pintada) {
            v.pintada = true;
            carga.setAttribute('aria-hidden', 'true');  // under the screen now
            sitio();
          }
        },
        fila(y, texto) {
          filas[y - 1].textContent = texto;
        },
        anuncia(texto) {
          anuncio.textContent = texto;
        },
        cursor(x, y, rgb) {
          cursor.hidden = x === 0;
          if (x === 0) return;
          cursor.style.left = ((x - 1) * 100) / 80 + '%';
          cursor.style.top = (((y - 1) * 16 + 14) * 100) / 400 + '%';  // its two lowest rows
          cursor.style.background = '#' + rgb.toString(16).padStart(6, '0');
        },
        tono,
        duerme(ms) {
          v.atendidos = v.recibidos;
          v.dormido = true;
          return new Promise((seguir) => {
            v.despertar = () => {
              clearTimeout(v.temporizador);
              v.despertar = null;
              v.dormido = false;
              seguir();
            };
            if (ms >= 0) v.temporizador = setTimeout(v.despertar, ms);
            if (v.pegado.length > 0) setTimeout(pegaTrozoado, 0);
          });
        },
        sale(texto) {
          otraVez('', texto);
        },
        termina(estado) {
          otraVez('El programa terminó con el estado ' + estado + '.', '');
        },
      };

      // A failure before the program ran is its loading's (the connection,
      // the server); after that, the program's own.
      function fallo(que) {
        if (!v.viva) return;
        if (v.modulo === null) {
          otraVez('No se pudo cargar ' + nombre + ' (' + que + '). Compruebe la conexión y ' +
                  'vuelva a cargar la página.', '', recarga);
        } else {
          otraVez('El programa se detuvo por un fallo: ' + que, '');
        }
      }
      v.fallo = fallo;

      // The program's WebAssembly and the font are fetched at once, and the
      // lesson it starts with read; the program starts when all are here.
      const esperaFuente = (m) => {
        m.addRunDependency('fuente');
        fuenteLista.then(() => {
          pagina.fuente = fuente;
          m.removeRunDependency('fuente');
        });
      };
      const esperaLeccion = (m) => {
        m.addRunDependency('leccion');
        Lecciones.inicio(nombre).then((r) => {
          pagina.leccionInicial = r;
          m.removeRunDependency('leccion');
        });
      };
      Programa({pagina, onAbort: fallo, preRun: [esperaFuente, esperaLeccion]}).catch((e) => fallo(String(e)));
      return v;
    }

    // The screen gives way to the closing lines or to a message, with the
    // button that helps: starting the program again, or loading the page
    // again when the program could not be loaded (none when neither helps).
    function termina(mensaje, texto, boton = otra, comando = '') {
      cursor.hidden = true;
      // Nothing of the screen is left for a screen reader to find.
      anuncio.textContent = '';
      for (const f of filas) f.textContent = '';
      app.classList.add('fin');
      $('despedida').textContent = texto;
      aviso.textContent = mensaje;
      aviso.hidden = mensaje === '';
      orden.textContent = comando;
      orden.hidden = comando === '';
      otra.hidden = boton !== otra;
      recarga.hidden = boton !== recarga;
      final.hidden = false;
      if (boton !== null) boton.focus();
    }

    function empieza() {
      sesion = null;
      final.hidden = true;
      app.classList.remove('fin');
      for (const f of filas) f.textContent = '';
      anuncio.textContent = '';
      lienzo.focus();
      actual = vida();
    }

    // Starting again starts without the lesson the browser kept.
    otra.addEventListener('click', () => {
      Lecciones.olvida(nombre);
      dice('');
      if (nuevaVersion) location.reload();
      else empieza();
    });
    recarga.addEventListener('click', () => location.reload());

    // Opened from the disk, the browser fetches nothing: the folder has
    // to be served, which one command does.
    if (location.protocol === 'file:') {
      const carpeta = decodeURIComponent(location.pathname.replace(/[^/]*$/, ''));
      termina(
          'Esta página no funciona abierta desde el disco: el navegador solo carga el programa ' +
              'desde un servidor web. Sirva la carpeta con esta orden y abra ' +
              'http://localhost:8000/' + location.pathname.replace(/.*\//, '') + ' en el navegador:',
          '', null, `python3 -m http.server -d '${carpeta}' 8000`);
      return;
    }

    let fuente = null;  // the font's bytes, fetched once for every start
    const fuenteLista = fetch('cp437.fnt')
                            .then((r) => {
                              if (!r.ok) throw new Error('cp437.fnt: ' + r.status);
                              return r.arrayBuffer();
                            })
                            .then((b) => {
                              fuente = new Uint8Array(b);
                            })
                            .catch((e) => {
                              actual.otraVez('No se pudo cargar la letra de la pantalla (' + e.message +
                                             '). Compruebe la conexión y vuelva a cargar la página.',
                                             '', recarga);
                              return new Promise(() => {});  // the program never starts
                            });
    empieza();

    // For the tests: the program's cells, and whether it has taken all the
    // input it was given and sleeps.
    estado = () => {
      const v = actual;
      if (v === null) return null;
      return {
        viva: v.viva,
        enCalma: v.dormido && v.atendidos === v.recibidos && v.pegado.length === 0,
        recibidos: v.recibidos,
        celdas: v.viva && v.modulo !== null ?
            Array.from(v.modulo.HEAPU8.subarray(v.celdasPtr, v.celdasPtr + 4000)) : [],
        despedida: $('despedida').textContent,
        aviso: aviso.hidden ? '' : aviso.textContent,
        anuncio: anuncio.textContent,
        pie: estadoPie.textContent,
      };
    };
  }

  // A fault that escapes the program (an exception of the page's side).
  function falloSuelto(e) {
    const r = e.reason !== undefined ? e.reason : e.error;
    if (r && r.name === 'ExitStatus') return;  // the program ended on purpose
    if (actual !== null) actual.fallo(String(r && r.message ? r.message : r));
  }
  window.addEventListener('error', falloSuelto);
  window.addEventListener('unhandledrejection', falloSuelto);

  return {arranca, sitio, estado: () => estado()};
})();
