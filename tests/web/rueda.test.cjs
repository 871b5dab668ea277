// The wheel over the screen reaches the program in whole notches and does
// nothing else; small steps add up to a notch, lines and pages count too;
// off the screen, and with Ctrl (the browser's zoom), it is the browser's.
// A notch scrolls arboles's client list by three rows.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

// Dispatches a wheel event made by the page's script at page point (x, y)
// on what lies there; true when the page's listener stopped the browser's
// action.
async function ruedaSintetica(p, x, y, init) {
  return p.evaluate((x, y, init) => {
    const e = new WheelEvent('wheel',
                             {clientX: x, clientY: y, bubbles: true, cancelable: true, ...init});
    document.elementFromPoint(x, y).dispatchEvent(e);
    return e.defaultPrevented;
  }, x, y, init);
}

test('the wheel over the screen', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('reaches the program a notch at a time, and nothing else', async () => {
      const p = await c.abre(b, url, 'colas');
      await p.evaluate(() => {
        window.marca = 1;
        window.vistas = [];
        window.addEventListener('wheel', (e) => window.vistas.push(e.defaultPrevented));
      });
      const centro = await c.centro(p, 40, 12);
      await p.mouse.move(centro.x, centro.y);
      await c.enCalma(p);
      // Each step: the pixels turned at once, and whether a notch is then
      // handed over.
      const pasos = [
        [100, true],
        [-100, true],
        [250, true],   // two notches at once, 50 pixels left over
        [40, false],   // 90
        [40, true],    // 130: one notch, 30 left over
        [-60, false],  // the other way: what was left over is forgotten
        [-60, true],
        [30, false],
        [30, false],
        [30, false],
        [30, true],
      ];
      for (const [px, notch] of pasos) {
        const antes = (await c.estado(p)).recibidos;
        await p.mouse.wheel({deltaY: px});
        await c.enCalma(p);
        const e = await c.estado(p);
        assert.strictEqual(e.recibidos, antes + (notch ? 1 : 0), `${px} px`);
        assert.ok(e.viva);
      }
      const r = await p.evaluate(
          () => ({marca: window.marca, vistas: window.vistas, y: window.scrollY}));
      assert.strictEqual(r.marca, 1, 'the page was not reloaded');
      assert.strictEqual(r.y, 0, 'the page did not scroll');
      assert.strictEqual(r.vistas.length, pasos.length);
      for (const tomada of r.vistas) assert.ok(tomada, 'the browser\'s scroll was stopped');
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('counts lines and pages, not over the screen nor with Ctrl', async () => {
      const p = await c.abre(b, url, 'colas');
      const dentro = await c.centro(p, 40, 12);
      const fuera = await c.centro(p, 95, 12);  // right of the screen
      const casos = [
        // where, what the event says, whether the program has it
        [dentro, {deltaMode: 1, deltaY: 3}, true],
        [dentro, {deltaMode: 1, deltaY: -1}, false],
        [dentro, {deltaMode: 1, deltaY: -1}, false],
        [dentro, {deltaMode: 1, deltaY: -1}, true],
        [dentro, {deltaMode: 2, deltaY: 1}, true],
        [dentro, {deltaMode: 0, deltaY: 1e12}, true],
        [dentro, {deltaMode: 0, deltaX: 300}, false],
        [dentro, {deltaMode: 0, deltaY: 300, ctrlKey: true}, false],
        [fuera, {deltaMode: 0, deltaY: 300}, false],
      ];
      for (const [donde, init, llega] of casos) {
        const antes = (await c.estado(p)).recibidos;
        const tomada = await ruedaSintetica(p, donde.x, donde.y, init);
        await c.enCalma(p);
        const e = await c.estado(p);
        const que = JSON.stringify(init) + (donde === fuera ? ' off the screen' : '');
        assert.strictEqual(e.recibidos, antes + (llega ? 1 : 0), que);
        assert.strictEqual(tomada, donde === dentro && !init.ctrlKey,
                           `${que}: whether the browser's action was stopped`);
        assert.ok(e.viva, que);
      }
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });

    await t.test('a notch over arboles\'s client list moves it three rows', async () => {
      const p = await c.abre(b, url, 'arboles');
      // The twelve clients of the session "rueda", the list on top.
      const pasos = c.sesiones('arboles').rueda;
      for (const s of pasos.slice(0, pasos.indexOf('tecla KeyL') + 1)) await c.paso(p, s);
      // The client on the list's first row (row 5), as the page's text has it.
      const primero = () => p.evaluate(
          () => document.getElementById('texto').children[4].textContent.slice(1).split(' ')[0]);
      assert.strictEqual(await primero(), 'Ana');
      const lista = await c.centro(p, 30, 8);
      await p.mouse.move(lista.x, lista.y);
      // Pixels turned, and the first client shown then (seven of twelve
      // show: Fito first at the end).
      const pasosRueda = [[100, 'Dora'], [-100, 'Ana'], [40, 'Ana'], [40, 'Ana'], [40, 'Dora'],
                          [60, 'Dora'], [200, 'Fito'], [-300, 'Ana']];
      for (const [px, nombre] of pasosRueda) {
        await p.mouse.wheel({deltaY: px});
        await c.enCalma(p);
        assert.strictEqual(await primero(), nombre, `${px} px`);
      }
      assert.deepStrictEqual(p.errores, []);
      await p.close();
    });
  } finally {
    await b.close();
    srv.close();
  }
});
